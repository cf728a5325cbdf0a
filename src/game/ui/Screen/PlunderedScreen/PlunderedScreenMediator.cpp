/*
 * Supplies the treasure screen with table rows and answers its two signals. Rows are fixed at the
 * first successful choice, while tries and fragment counts are read again at each update. One
 * signal becomes a gateway request, the other a change to RoberScreen with the treasure id handed
 * over.
 */
#include "game/ui/Screen/PlunderedScreen/PlunderedScreenMediator.h"

#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Treasure.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Screen/RoberScreen/RoberScreen.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Compound = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
using CompoundReply = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
}  // namespace

void PlunderedScreenMediator::subscribe() {
    on(view().hechengSignal, &PlunderedScreenMediator::onHecheng);
    on(view().duobaoSignal, &PlunderedScreenMediator::onDuobao);
    if (auto* signal = injector_.tryGetInstance<UpdateDataSignal>()) on(*signal, [this] { view().update(); });
}

void PlunderedScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    // Without an asset manager no rows are set, so hasRows stays false and the next onInit tries
    // again.
    if (!view().hasRows() && assetManager) {
        const CsvManager& csv = assetManager->csvManager();
        std::vector<std::shared_ptr<TreasureFightInfo>> rows;
        if (const auto* all = csv.getTargetArr<Treasure>())
            for (const Treasure& t : *all)
                if (PlunderedScreen::plunderable(t.ID())) rows.push_back(TreasureFightInfo::creatFromEquip(t, &csv));
        view().setDuobaoCollection(std::move(rows));
    }
    // Needed even right after the rows were set: setDuobaoCollection redraws only the list, while
    // update also sets the tries and the countdown.
    view().update();
}

void PlunderedScreenMediator::onHecheng(std::int32_t treasureID) {
    request<CompoundReply>(Session::Gateway, Compound::SNew(userData->accountID, treasureID), Wait::Modal,
                           [this](const CompoundReply& reply) {
                               // A result that IsRightResCode does not accept leaves the screen as
                               // it was.
                               if (IsRightResCode(reply.dwResult)) view().update();
                           });
}

void PlunderedScreenMediator::onDuobao(std::int32_t treasureID) {
    auto* rob = uiManager.ChangeUI<RoberScreen>();
    if (!rob) return;
    // initSignal carries no argument, so robTreasureID has to be set before it is dispatched for
    // its listeners to find the treasure.
    rob->setInitFunction([rob, treasureID] {
        rob->robTreasureID = treasureID;
        rob->initSignal->dispatch();
    });
}

}  // namespace game
