#pragma once
#include <cstdint>

#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/ui/Screen/TurntableScreen/TurntableScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class Dazhuanpan;

// Spins the refund wheel once (43_5) for a player who has recharged (else "noCz"), turns
// the pointer to the slot the server drew and tells its multiple when it stops. A slot
// of no Dazhuanpan row turns nothing. Developer builds add "/setID <slot ID>", which turns
// as if the server had answered so.
class TurntableScreenMediator : public BaseScreenMediatorOf<TurntableScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    // Turns the pointer to the slot of that ID; false (nothing turns) when no row has it.
    bool setRun(std::int32_t restitutionID);

private:
    void prepare() override;
    void subscribe() override;
    void onLeave() override;
    void spin();
    void onSpun(const GatewayClienAndGamePay_Game2ClientRunrestitution& reply);
    void onTurned(int index);
    const Dazhuanpan* row(int index) const;
};

}  // namespace game
