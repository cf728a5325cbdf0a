/*
 * Fills the bag page from the user data and acts on its two row signals. A refine tap moves on to
 * the refining screen with the row's treasure. A compose tap goes to the server, and the page is
 * refreshed from the store when the reply is good.
 */
#include "game/ui/Screen/TreasureListScreen/TreasureListScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Screen/TreasureAdvancedScreen/TreasureAdvancedScreen.h"

namespace game {

namespace {
using Compound = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
using CompoundReply = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
// The key getBebrisInfo() takes to pick the stacks for the fragment page.
constexpr const char* kTreasureFragments = "42";
}  // namespace

void TreasureListScreenMediator::subscribe() {
    on(view().treasureSignal, &TreasureListScreenMediator::onTreasure);
    on(view().hechengSignal, &TreasureListScreenMediator::onCompose);
}

void TreasureListScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (userData) view().setTreasureCollection(userData->getAllTreasure(), userData->getBebrisInfo(kTreasureFragments));
}

void TreasureListScreenMediator::onTreasure(TreasureListScreen::TreasurePtr treasure, const std::string& button) {
    // The signal names the button pressed, and "Btn_jl" is the one handled.
    if (button != "Btn_jl" || !treasure) return;
    auto* refine = uiManager.ChangeUI<TreasureAdvancedScreen>();
    if (!refine) return;
    refine->previousScreen = TreasureListScreen::NAME;
    // Deferred to the screen's set-up because setAdvancedTreasure() draws nothing before the
    // layout is built. The captured shared pointer keeps the treasure alive until then.
    refine->setInitFunction([refine, treasure] { refine->setAdvancedTreasure(treasure); });
}

void TreasureListScreenMediator::onCompose(std::int32_t treasureID) {
    if (!userData) return;
    request<CompoundReply>(Session::Gateway, Compound::SNew(userData->accountID, treasureID), Wait::Modal,
                           [this](const CompoundReply& reply) {
                               // A refused compose leaves both lists as they are.
                               if (!IsRightResCode(reply.dwResult)) return;
                               // Runs before the refill, whose label update then counts the
                               // remaining stacks: if the compose used up one of five, the
                               // fragment page reads "4/100".
                               view().update();
                               // The new treasure shows at once, so the rows and the count agree.
                               view().refillTreasures(userData->getAllTreasure());
                           });
}

}  // namespace game
