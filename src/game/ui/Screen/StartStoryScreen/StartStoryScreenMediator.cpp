#include "game/ui/Screen/StartStoryScreen/StartStoryScreenMediator.h"

#include "game/command/game/EnterFirstBattleSignal.h"
#include "game/command/system/EndStorySignal.h"
#include "game/command/system/StartGuideSignal.h"
#include "game/command/system/StartStorySignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Guide.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "runtime/context/Injector.h"

namespace game {

void StartStoryScreenMediator::subscribe() {
    auto* end = injector_.tryGetInstance<EndStorySignal>();
    auto* first = injector_.tryGetInstance<EnterFirstBattleSignal>();
    if (end) {
        // Once: the end of a later story is not this screen's.
        auto heard = std::make_shared<bool>(false);
        on(*end, [this, first, heard] {
            if (*heard) return;
            *heard = true;
            if (first) first->dispatch();
            goOnWithoutBoard();
        });
    }
    // Listening first, so a story that ends at once is heard.
    if (auto* start = injector_.tryGetInstance<StartStorySignal>()) start->dispatch("id", kOpeningStory);
}

// The scripted first battle shows no screen of its own here, so the player would be left on
// the black story screen: home takes over, and a guide that stands at the story goes on with
// its next step (which also tells the server, so the story is not shown again).
void StartStoryScreenMediator::goOnWithoutBoard() {
    if (uiManager.getNavigatorActive() != screen()) return;  // a battle screen took over
    const Guide* row = nullptr;
    if (userData && userData->AvatarInfo && assetManager)
        row = assetManager->csvManager().getAppointData<Guide, "ID">(userData->AvatarInfo->dwNewerGuideID);
    uiManager.ChangeUI<IndexScreen>();
    if (!row || row->Screen() != StartStoryScreen::NAME) return;
    if (row->NextID() > 0)
        if (auto* guide = injector_.tryGetInstance<StartGuideSignal>()) guide->dispatch(row->NextID());
}

}  // namespace game
