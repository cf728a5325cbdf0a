/*
 * Leads the player from the notice to the home screen and decides there whether the beginner guide
 * starts. The offline summary goes up first and is handed to toHome, which holds it weakly until
 * the home screen's first "initialize". Only then does decideGuide look at the avatar's guide
 * step, since a starting guide must remove that summary. Missing services mostly skip their own
 * step instead of stopping the whole way.
 */
#include "game/command/game/NoticeClose.h"

#include <chrono>

#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Guide.h"
#include "game/model/networkData/UserData.h"
#include "game/share/FightReport.h"
#include "game/share/InitSDK.h"
#include "game/skill/AutoFight.h"
#include "game/ui/base/BaseScreen.h"
#include "game/ui/base/IBaseDialog.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/DisplayObject.h"

namespace game {

namespace {

const CsvManager* tablesOf(rt::Injector& in) {
    auto* assets = in.tryGetInstance<GameAssetManager>();
    return assets ? &assets->csvManager() : nullptr;
}

// The device clock in seconds with its fraction: the summary counts the time away by it.
double deviceSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The argument is evaluated before the call, so the summary is shown before the screen changes.
BaseScreen* NoticeClose::close(rt::Injector& in) { return toHome(in, showSummary(in)); }

IBaseDialog* NoticeClose::showSummary(rt::Injector& in) {
    auto* user = in.tryGetInstance<UserData>();
    auto* ui = in.tryGetInstance<UIManager>();
    if (!user || !ui || !user->offlinereward) return nullptr;
    const CsvManager* tables = tablesOf(in);
    auto input = FightReport::offlineInput(tables, *user, deviceSeconds());
    // Without a mapped AutoFight the map name stays as offlineInput left it.
    if (auto* fight = in.tryGetInstance<AutoFight>()) input.mapName = fight->getPveMapName();
    return FightReport::show(*ui, FightReport::Variant::Offline, FightReport::text(input, tables, user));
}

BaseScreen* NoticeClose::toHome(rt::Injector& in, IBaseDialog* summary) {
    auto* ui = in.tryGetInstance<UIManager>();
    if (!ui) return nullptr;
    // Held weakly because the player may close the summary before "initialize" comes; with no
    // summary it stays empty.
    std::weak_ptr<rt::DisplayObject> dialog;
    if (auto* shown = dynamic_cast<rt::DisplayObject*>(summary)) dialog = shown->weak_from_this();
    ui->setMainVisible(true);
    BaseScreen* home = ui->ChangeUI("IndexScreen");
    Config::isUpdate() = true;
    // The home screen raises "initialize" once in the run; after that there is nothing to wait for.
    if (home && !home->isInitialized()) {
        // The handler runs after this call has returned, so the injector must outlive the home
        // screen's event.
        rt::Injector* injector = &in;
        // The connection is known only after add returns, yet the handler must cut it; the shared
        // pointer lets the handler hold it beforehand.
        auto once = std::make_shared<rt::Connection>();
        *once = home->initializeEvent().add([injector, dialog, once] {
            once->disconnect();
            // The App Store edition's product store, for the run's recharges and receipts.
            if (Mobile::isIOS() && Config::usePlatformName() == InitSDK::DODAZAVAZ)
                if (auto* buy = injector->tryGetInstance<BuyFromPlatformSignal>()) buy->dispatch(nullptr, {}, true);
            decideGuide(*injector, dialog);
        });
    }
    return home;
}

void NoticeClose::decideGuide(rt::Injector& in, const std::weak_ptr<rt::DisplayObject>& summary) {
    auto* user = in.tryGetInstance<UserData>();
    const CsvManager* tables = tablesOf(in);
    if (!user || !user->AvatarInfo || !tables) return;
    const Guide* row = tables->getAppointData<Guide, "ID">(user->AvatarInfo->dwNewerGuideID);
    if (!row) return;
    // A row 5 whose Goto is 6 just stores 6 and returns, leaving the summary up.
    if (row->ID() != 0) {
        user->AvatarInfo->dwNewerGuideID = row->Goto();
        return;
    }
    // A destroyed summary fails the lock, and one already closed but still alive fails isPopUp;
    // neither is removed twice.
    if (auto* ui = in.tryGetInstance<UIManager>())
        if (auto shown = summary.lock(); shown && ui->popUps().isPopUp(shown.get())) ui->popUps().removePopUp(shown.get());
    if (auto* guide = in.tryGetInstance<StartGuideSignal>()) guide->dispatch(0);
}

}  // namespace game
