/*
 * Lets a list show rows that carry only an index. fill() stores the indexes in the collection, and
 * the callback installed by bind() unpacks each one for the screen's draw function.
 */
#include "game/ui/other/IndexedRows.h"

#include <any>

#include "game/components/FendraList.h"
#include "runtime/controls/ListCollection.h"

namespace game {

namespace {
struct Row {
    std::size_t index;
};
}  // namespace

void IndexedRows::bind(FendraList* list, const std::shared_ptr<rt::ListCollection>& data, Draw draw) {
    if (!list) return;
    list->drawRowsWith(
        [draw = std::move(draw)](const std::any& item, const std::string& symbol) -> rt::DisplayObjectPtr {
            const auto* row = std::any_cast<Row>(&item);
            // An item that is not a Row yields no display object.
            return row ? draw(row->index, symbol) : nullptr;
        },
        FendraList::RowTap::ButtonsAndRow);
    list->setDataProvider(data);
}

void IndexedRows::fill(rt::ListCollection& data, std::size_t n) {
    // Emptying first makes the indexes start again at 0.
    data.removeAll();
    for (std::size_t i = 0; i < n; ++i) data.addItem(Row{i});
}

}  // namespace game
