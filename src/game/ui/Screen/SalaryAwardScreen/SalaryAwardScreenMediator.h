#pragma once
#include <cstdint>
#include <vector>

#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class CsvManager;

// Asks for the player's title on every showing (38_18), puts it first and claims its
// salary on the button (38_1).
class SalaryAwardScreenMediator : public BaseScreenMediatorOf<SalaryAwardScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

    // Every Salary row in table order, the last one of ID `id` taken out and put first.
    static std::vector<SalaryAwardData> titles(const CsvManager& tables, std::int32_t id);

private:
    void subscribe() override;
    void onInfo(const GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo& reply);
    void claim();
};

}  // namespace game
