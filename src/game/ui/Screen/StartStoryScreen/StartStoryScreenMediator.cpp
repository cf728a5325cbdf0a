#include "game/ui/Screen/StartStoryScreen/StartStoryScreenMediator.h"

#include "game/command/game/EnterFirstBattleSignal.h"
#include "game/command/system/EndStorySignal.h"
#include "game/command/system/StartStorySignal.h"
#include "runtime/context/Injector.h"

namespace game {

void StartStoryScreenMediator::subscribe() {
    auto* end = injector_.tryGetInstance<EndStorySignal>();
    auto* first = injector_.tryGetInstance<EnterFirstBattleSignal>();
    if (end) {
        // Once: the end of a later story is not this screen's.
        auto heard = std::make_shared<bool>(false);
        on(*end, [first, heard] {
            if (*heard) return;
            *heard = true;
            if (first) first->dispatch();
        });
    }
    // Listening first, so a story that ends at once is heard.
    if (auto* start = injector_.tryGetInstance<StartStorySignal>()) start->dispatch("id", kOpeningStory);
}

}  // namespace game
