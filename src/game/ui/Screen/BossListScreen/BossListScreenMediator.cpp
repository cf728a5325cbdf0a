/*
 * Opens the world boss screen for the pressed button and closes the picker only if that screen was
 * really returned.
 */
#include "game/ui/Screen/BossListScreen/BossListScreenMediator.h"

#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"

namespace game {

void BossListScreenMediator::subscribe() { on(view().selectSignal, &BossListScreenMediator::onSelect); }

void BossListScreenMediator::onSelect(const std::string& button) {
    // Any name other than kFirst is taken as the second boss.
    const bool first = button == BossListScreen::kFirst;
    const std::int32_t id = first ? WorldBossScreen::kLingzhu : WorldBossScreen::kShengshen;
    auto* boss = uiManager.ChangeUI<WorldBossScreen>(true, first ? "_bxlz" : "_ssjl");
    if (!boss) return;
    boss->setInitFunction([boss, id] { boss->setBossID(id); });
    view().close();
}

}  // namespace game
