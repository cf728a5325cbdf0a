#pragma once
#include <vector>

#include "game/network/impl/GNetPacketCreator.h"

namespace game {

// The message families the client receives, in the order network start-up registers them.
// Each entry names its registrar; the declarations live one family per file under
// packets/account and packets/gateway. A row without a function is skipped.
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
