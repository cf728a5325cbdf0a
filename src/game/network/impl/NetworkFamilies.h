#pragma once
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"

namespace game {

// The message families the client receives, in the order network start-up registers them.
// Each entry names its registrar; a family whose declaration file does not exist yet has
// no function here and is skipped. Adding a family: write its declaration file (see
// packets/gateway/GatewayClienAndGatewayLoginFamily.h) and put its RegisterCreator in its row.
class NetworkFamilies {
public:
    struct Entry {
        const char* registrar;
        int family;
        void (*registerCreator)(GNetPacketCreator&);
    };

    static const std::vector<Entry>& list();
    // Calls every registrar in order. A second call throws "Class exist : ...".
    static void RegisterAll(GNetPacketCreator& creator = GNetPacketCreator::Instance());
};

}  // namespace game
