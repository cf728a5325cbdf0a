#pragma once
#include <string>
#include <vector>

#include "game/model/game/AwardData.h"

namespace game {

class BaseUI;
class FendraButton;
class FendraList;

namespace AwardList {

// Fills a reward list of the award screens: per line the item's icon box ("icon", no
// count, class or level shown) and its name, `separator` and the count ("label"). Rows
// are drawn from `library` of the view that owns the list.
void fill(BaseUI& view, const std::string& library, FendraList* list, const std::vector<AwardData>& items,
          const std::string& separator);

// A claim button's label and state; its glow shows exactly while it is enabled.
void setClaim(FendraButton* button, const std::string& label, bool enabled);

}  // namespace AwardList
}  // namespace game
