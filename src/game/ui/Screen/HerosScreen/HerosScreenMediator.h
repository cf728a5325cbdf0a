#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class ChooseScreen;
struct MoveContext;

// Shows the line-up from the store on every show and sends each change the player makes
// through the picker as a move (23_5 hero, 24_5 piece, 25_5 treasure), which the picker's
// handler sends through PickerMoveCommand once this mediator has long left; the reply
// shows the line-up again at the hero served.
class HerosScreenMediator : public BaseScreenMediatorOf<HerosScreen> {
public:
    using BaseScreenMediatorOf<HerosScreen>::BaseScreenMediatorOf;

    // The heroes that may replace `replaced`: all but those of another line-up hero's base.
    static std::vector<std::shared_ptr<HeroFightInfo>> replacements(const UserData& user, const HeroFightInfo& replaced);
    // Whether "Btn_bz" shows its up look: no free position is open at the player's level.
    static bool formationUp(const UserData& user);

private:
    void subscribe() override;
    void onInit() override;
    void onButton(const std::string& name, const HerosScreen::HeroPtr& hero);
    void onSlot(const std::string& kind, std::int32_t pos);
    void onPage(const HerosScreen::HeroPtr& hero);
    // The kept picker opened for `pos`, with this screen as its way back; `fill` runs in its
    // initFunction with what the picker's handler may hold.
    void openPicker(std::int32_t pos, std::function<void(ChooseScreen&, const MoveContext&)> fill);
};

}  // namespace game
