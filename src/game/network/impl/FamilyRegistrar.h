#pragma once
#include "game/network/impl/GNetPacketCreator.h"

namespace game {

// A family's registrar: registers its message classes, listed in ascending packet-id
// order, with the registry. A family declaration names it, e.g.
//   struct GatewayClienAndGatewayHeartBeatFamily
//       : FamilyRegistrar<GatewayClienAndGatewayHeartBeat_Gateway2ClientHeartBeat, ...> {};
template <class... Messages>
struct FamilyRegistrar {
    static void RegisterCreator(GNetPacketCreator& creator = GNetPacketCreator::Instance()) {
        (creator.RegisterPacketClass<Messages>(), ...);
    }

private:
    static constexpr bool ascending() {
        int ids[] = {Messages::SPacketID...};
        for (std::size_t i = 1; i < sizeof...(Messages); ++i)
            if (ids[i] <= ids[i - 1]) return false;
        return true;
    }
    static_assert(sizeof...(Messages) > 0, "a family registers at least one class");
    static_assert(ascending(), "messages are listed in ascending packet-id order");
};

}  // namespace game
