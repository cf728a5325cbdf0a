#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Sends the chosen first hero (21_7, reply 21_8): "Btn_1" to "Btn_3" stand for the three
// fixed first heroes, any other button for 0. A good reply opens the notice.
class CreatHeroScreenMediator : public BaseScreenMediatorOf<CreatHeroScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    static std::int32_t heroOf(const std::string& buttonName);

private:
    void subscribe() override;
    void onChoose(const std::string& buttonName);
};

}  // namespace game
