/*
 * Shared drawing code for the award screens: fill turns a vector of AwardData into list rows, and
 * setClaim sets up a claim button. Both do nothing on a null control, so callers can pass a failed
 * lookup straight in.
 */
#include "game/ui/Screen/LoginAwardScreen/AwardList.h"

#include <any>
#include <memory>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Item.h"
#include "game/ui/base/BaseUI.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game::AwardList {

void fill(BaseUI& view, const std::string& library, FendraList* list, const std::vector<AwardData>& items,
          const std::string& separator) {
    if (!list) return;
    // The list keeps this drawer after fill returns. The two strings are therefore copied, while
    // the view is held by reference and must outlive the drawing.
    list->drawRowsWith([&view, library, separator](const std::any& data, const std::string& symbol) -> rt::DisplayObjectPtr {
        const auto* a = std::any_cast<AwardData>(&data);
        if (!a || !a->item) return nullptr;
        auto row = view.layoutSprite(library, symbol);
        if (auto* icon = row->getImageLoader("icon")) icon->addChild(IntegrateManager::getIcon(a->item, 0, 0, 0));
        if (auto* t = row->getTextField("label")) t->setText(std::string(a->item->Name()) + separator + std::to_string(a->count));
        return row;
    });
    // Each row holds an AwardData by value, the exact type the drawer casts to; another type would
    // give no row.
    std::vector<std::any> rows(items.begin(), items.end());
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::move(rows)));
}

void setClaim(FendraButton* button, const std::string& label, bool enabled) {
    if (!button) return;
    button->setLabel(label);
    button->setEnabled(enabled);
    button->isShowFG(enabled);
}

}  // namespace game::AwardList
