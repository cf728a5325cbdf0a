#pragma once
#include <cstdint>
#include <vector>

#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CsvManager;

// Asks for the sign-in state on every showing (38_5) and builds the 30 days from it; the
// claim (38_3) goes out at once unless today's reward is doubled from a VIP level above the
// player's, which first offers the recharge ("noDouble") with the single claim.
class LoginAwardScreenMediator : public BaseScreenMediatorOf<LoginAwardScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // The days shown from `day` on: the row of ID day + i, or else the next filler row from
    // 2001 on; a missing filler row leaves its day out.
    static std::vector<LoginAwardData> days(const CsvManager& tables, std::int32_t day);
    static constexpr int kDays = 30;
    static constexpr std::int32_t kFirstFiller = 2001;

private:
    void subscribe() override;
    void onInfo(const GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo& reply);
    void onClaim(const LoginAwardData& today);
    void claim();
};

}  // namespace game
