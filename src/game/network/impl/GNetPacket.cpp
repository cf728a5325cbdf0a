/*
 * Gives a message that overrides nothing an empty key and a fixed name, as statics.
 */
#include "game/network/impl/GNetPacket.h"

namespace game {

const std::string& GNetPacket::PacketKey() const {
    static const std::string none;
    return none;
}

const std::string& GNetPacket::ClassName() const {
    static const std::string name = "GNetPacket";
    return name;
}

}  // namespace game
