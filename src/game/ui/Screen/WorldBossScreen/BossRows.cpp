/*
 * Fills a list with bare row positions and, when the list draws, hands each position back to the
 * owner's draw callback.
 */
#include "game/ui/Screen/WorldBossScreen/BossRows.h"

#include <any>
#include <vector>

#include "game/components/FendraList.h"
#include "runtime/controls/ListCollection.h"

namespace game::BossRows {

void drawWith(FendraList& list, Draw draw) {
    list.drawRowsWith([draw = std::move(draw)](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
        // The pointer form of any_cast gives null for data of another type instead of throwing, so
        // such a row draws nothing.
        const auto* index = std::any_cast<std::size_t>(&data);
        return index && !symbol.empty() ? draw(*index, symbol) : nullptr;
    });
}

void show(FendraList* list, std::size_t count) {
    if (!list) return;
    std::vector<std::any> data;
    for (std::size_t i = 0; i < count; ++i) data.emplace_back(i);
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::move(data)));
}

}  // namespace game::BossRows
