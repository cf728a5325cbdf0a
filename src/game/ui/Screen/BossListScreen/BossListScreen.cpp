/*
 * Builds the two-button boss picker and passes a press on as the button's name, leaving the choice
 * of boss to whoever listens to selectSignal. The opening levels are read once, while the layout
 * is built.
 */
#include "game/ui/Screen/BossListScreen/BossListScreen.h"

#include "game/components/FendraButton.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Systemopen.h"
#include "runtime/display/TextField.h"

namespace game {

BossListScreen::BossListScreen() : BaseScreen(NAME, kAssetGroup) { selectSignal = creatSignal<std::string>(); }

void BossListScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_bossList");
    if (auto* close = find<FendraButton>("btn_close")) setCloseBtn(*close);
    const CsvManager* csv = assetManager ? &assetManager->csvManager() : nullptr;
    // Pairs each button with the Screen value of the table row that holds its opening level.
    for (const auto& entry : {std::pair{kFirst, "WorldBossScreen_bxlz"}, std::pair{kSecond, "WorldBossScreen_ssjl"}}) {
        const char* button = entry.first;
        // The handler keeps its own string, as it runs long after the loop's `entry` is gone.
        onTap(find<FendraButton>(button), [this, name = std::string(button)] { selectSignal->dispatch(name); });
        const Systemopen* row =
            csv ? csv->getAppointArrFun<Systemopen>([&entry](const Systemopen& r) { return r.Screen() == entry.second; },
                                                    CsvManager::ifOnly)
                : nullptr;
        // Found by path below its button. Without tables or a matching row the label is emptied,
        // so no placeholder text from the layout remains.
        if (auto* lv = find<rt::TextField>(std::string(button) + "/icon/t_lv"))
            lv->setText(row ? std::to_string(row->OpenCondition()) + " 级开放" : std::string());
    }
}

}  // namespace game
