#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"

namespace game {

namespace {
using Move = GatewayClientAndGameHero_Client2GameMoveHero;
using MoveReply = GatewayClientAndGameHero_Game2ClientMoveHero;
}  // namespace

void DoubtfulScreenMediator::subscribe() {
    on(view().changePos, &DoubtfulScreenMediator::move);
    on(view().huanjiangSignal, &DoubtfulScreenMediator::pick);
    on(view().dropTriggeredSignal, &DoubtfulScreenMediator::showHero);
    on(view().fjSignal, [this] { uiManager.ShowMessage(kNotOpenText, UIManager::BASEMESSAGE); });
}

void DoubtfulScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    fill();
}

void DoubtfulScreenMediator::fill() {
    if (userData) view().setHeroPos(userData->getActiveHero());
}

void DoubtfulScreenMediator::move(std::int32_t source, std::int32_t destination) {
    if (!userData) return;
    // The result is not examined: the store, with the move's pushes in, shows what holds.
    request<MoveReply>(Session::Gateway, Move::SNew(userData->accountID, source, destination), Wait::Modal,
                       [this](const MoveReply&) {
                           fill();
                           uiManager.ChangeUI<DoubtfulScreen>();
                       });
}

void DoubtfulScreenMediator::pick(std::int32_t) {
    if (auto* chooser = uiManager.ChangeUI<ChooseScreen>()) chooser->previousScreen = DoubtfulScreen::NAME;
}

void DoubtfulScreenMediator::showHero(std::int32_t pos) {
    if (auto* heroes = uiManager.ChangeUI<HerosScreen>()) heroes->setInitFunction([heroes, pos] { heroes->scrollToPos(pos); });
}

}  // namespace game
