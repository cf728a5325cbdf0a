#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/impl/DataPacket.h"
#include "game/network/impl/GNetPacket.h"

namespace game {

// The message registry: which class reads the body of each (family, packet) pair.
class GNetPacketCreator {
public:
    using Factory = std::shared_ptr<GNetPacket> (*)();
    struct Entry {
        int family;
        int packet;
        std::string className;
        Factory create;
    };
    enum class Status { Ok, NotFound, Malformed };
    struct Result {
        Status status = Status::NotFound;
        std::shared_ptr<GNetPacket> packet;
        const Entry* entry = nullptr;
    };

    GNetPacketCreator();

    // The registry the application fills at network start-up.
    static GNetPacketCreator& Instance();

    template <class T>
    void RegisterPacketClass() {
        RegisterPacketClass(T::SFamilyID, T::SPacketID, T::SClassName(),
                            [] { return std::shared_ptr<GNetPacket>(std::make_shared<T>()); });
    }
    // Throws "Class exist : <class>" when the pair already has a class.
    void RegisterPacketClass(int family, int packet, const std::string& className, Factory create);

    // Builds the message of the pair and reads it from the body.
    Result GetNetPacket(int family, int packet, const std::uint8_t* body, std::size_t len) const;
    Result GetNetPacket(const DataPacket& frame) const {
        return GetNetPacket(frame.PrimaryCode, frame.SecondaryCode, frame.Data.data(), frame.Data.size());
    }

    const Entry* find(int family, int packet) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<std::uint16_t> index_;  // family * 256 + packet -> entry index + 1
    std::vector<Entry> entries_;
};

}  // namespace game
