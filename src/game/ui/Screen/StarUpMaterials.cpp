#include "game/ui/Screen/StarUpMaterials.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/base/BaseUI.h"

namespace game {

void StarUpMaterials::find(const BaseUI& view, const std::vector<std::string>& names) {
    buttons_.clear();
    icons_.clear();
    for (const auto& name : names) {
        buttons_.push_back(view.find<FendraButton>(name));
        // By path: the button puts its icon in place only when it is first laid out.
        icons_.push_back(view.find<FendraImageLoader>(name + "/icon"));
    }
}

bool StarUpMaterials::show(const std::vector<Need>& needs, const UserData* user, GameAssetManager* assets) const {
    const CsvManager* csv = user ? user->tables() : nullptr;
    bool enough = !needs.empty();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        FendraButton* b = buttons_[i];
        if (!b) continue;
        FendraImageLoader* loader = icons_[i];
        if (i >= needs.size()) {
            b->setEnabled(false);
            b->setLabel("");
            if (loader) loader->clearSource();
            ShowTipManager::removedate(*b);
            continue;
        }
        const Need& need = needs[i];
        const Item* item = csv ? csv->getAppointData<Item, "ItemID">(CsvValue(need.itemID)) : nullptr;
        const std::int32_t owned = user ? user->findItemCount(need.itemID) : 0;
        const bool short_ = owned < need.count;
        if (short_) enough = false;
        b->setLabel(std::to_string(owned) + "/" + std::to_string(need.count));
        if (loader) {
            loader->setColor(short_ ? kShortTint : kWhite);
            if (item && assets) loader->setSource(assets->getTexture(item->ItemIcon()));
        }
        b->setEnabled(true);
        ShowTipManager::setItemOne(*b, item);
    }
    return enough;
}

}  // namespace game
