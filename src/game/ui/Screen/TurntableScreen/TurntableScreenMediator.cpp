/*
 * Runs the refund wheel: it prepares the page's data, asks the server for a spin and announces the
 * result. The server's reply names a row by id, setRun() turns that into the row's position, and
 * the same position is the slot the pointer stops at and the index onTurned() gets back. Slot
 * icons, target slot and announced multiple therefore all depend on one table order.
 */
#include "game/ui/Screen/TurntableScreen/TurntableScreenMediator.h"

#include <cstdlib>

#include "game/command/system/BuySysSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Dazhuanpan.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#ifdef DEV_CONSOLE
#include "runtime/console/Console.h"
#endif

namespace game {

namespace {
using Spin = GatewayClienAndGamePay_Client2GameRunrestitution;
using Spun = GatewayClienAndGamePay_Game2ClientRunrestitution;
constexpr const char* kCommand = "setID";

// Null without an asset manager; each caller checks for it before reading rows.
const std::vector<Dazhuanpan>* slots(GameAssetManager* assets) {
    return assets ? assets->csvManager().getTargetArr<Dazhuanpan>() : nullptr;
}
}  // namespace

void TurntableScreenMediator::prepare() {
    auto& v = view();
    const auto* account = userData ? userData->AccountInfo.get() : nullptr;
    // A multiple other than 0 on the account marks a spin already made, and the page then opens
    // with its button disabled.
    v.spun = account && account->dwRestitutionMultiplying != 0;
    // Emptied first, or a second run would append the icons again.
    v.icons.clear();
    if (const auto* rows = slots(assetManager))
        for (const auto& r : *rows) v.icons.emplace_back(r.Icon());
}

void TurntableScreenMediator::subscribe() {
    on(view().cjSignal, [this] { spin(); });
    on(view().turnedSignal, &TurntableScreenMediator::onTurned);
#ifdef DEV_CONSOLE
    // A development command that turns the wheel straight to a row id without asking the server.
    // Text that is no number becomes id 0.
    if (auto* console = rt::Console::instance())
        console->addCommand(kCommand, [this](const rt::ConsoleCall& call) {
            if (!call.args.empty()) setRun(std::atoi(call.args.front().c_str()));
        });
#endif
}

void TurntableScreenMediator::onLeave() {
#ifdef DEV_CONSOLE
    // The command's handler captures this mediator, so it must be gone before the mediator is.
    if (auto* console = rt::Console::instance()) console->removeCommand(kCommand);
#endif
}

// Null for a missing table, a negative index or one past the last row.
const Dazhuanpan* TurntableScreenMediator::row(int index) const {
    const auto* rows = slots(assetManager);
    return rows && index >= 0 && std::size_t(index) < rows->size() ? &(*rows)[std::size_t(index)] : nullptr;
}

void TurntableScreenMediator::spin() {
    const auto* account = userData ? userData->AccountInfo.get() : nullptr;
    if (!account) return;
    // With nothing counted as spent, the player gets the NOCZ notice and no request is sent.
    if (account->dwCountConsumption == 0) {
        injector_.getInstance<BuySysSignal>().dispatch(BuySysSignal::NOCZ);
        return;
    }
    request<Spun>(Session::Gateway, Spin::SNew(userData->accountID), Wait::Modal, &TurntableScreenMediator::onSpun);
}

void TurntableScreenMediator::onSpun(const Spun& reply) {
    // On a refused spin the wheel stays still and the button stays enabled.
    if (IsRightResCode(reply.dwResult)) setRun(reply.dwRestitutionID);
}

// Searches by id because a row's id need not equal its position: a match in the fourth row turns
// to index 3. Rows beyond the wheel's ten slots are not considered, and an unknown id is logged
// and returns false.
bool TurntableScreenMediator::setRun(std::int32_t restitutionID) {
    const auto* rows = slots(assetManager);
    for (std::size_t i = 0; rows && i < rows->size() && i < std::size_t(TurntableScreen::kSlots); ++i)
        if ((*rows)[i].ID() == restitutionID) {
            view().turnTo(int(i));
            return true;
        }
    rt::log("Csv", "Dazhuanpan has no slot " + std::to_string(restitutionID) + "; the wheel does not turn");
    return false;
}

void TurntableScreenMediator::onTurned(int index) {
    const Dazhuanpan* r = row(index);
    // No dialog is opened without a row, so the single null check below covers both cases.
    IBaseDialog* d = r ? uiManager.ShowDialog(UIManager::PDIALOG) : nullptr;
    if (!d) return;
    // The table holds hundredths, so 150 is shown as "1.5"; the message uses the same text in both
    // places.
    const std::string times = TurntableScreen::multipleText(r->Times());
    d->headText("恭喜");
    d->containText(StringUtils::Format("恭喜你获得{0}倍返还，下次测试时将按本次测试中您累计充值金额的{1}倍进行返还。", times, times));
}

}  // namespace game
