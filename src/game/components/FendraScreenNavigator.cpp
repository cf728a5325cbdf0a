/*
 * Makes a screen navigator out of a layout sprite by moving its children out and registering them
 * as screens under their instance names. The navigator takes the size the content had with all its
 * children in place, and the fade manager is bound to it on construction.
 */
#include "game/components/FendraScreenNavigator.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/components/ArrayPropertys.h"
#include "game/components/KiroSprite.h"

namespace game {

FendraScreenNavigator::FendraScreenNavigator() : fade_(*this) { setAutoSizeMode(rt::AutoSizeMode::Content); }

FendraScreenNavigator::~FendraScreenNavigator() = default;

void FendraScreenNavigator::initialization(std::shared_ptr<KiroSprite> content, KiroLibrary&) {
    // Measured first, because the loop below empties the content.
    const rt::Rectangle size = content->getBounds(content.get());
    // The copy keeps the loop valid while removeChild changes the content's list, and holds the
    // children alive between the two parents.
    std::vector<rt::DisplayObjectPtr> children = content->children();
    for (auto& c : children) {
        content->removeChild(c.get());
        addScreen(c->name(), c);
    }
    setSize(size.right(), size.bottom());
    content->removeFromParent();
}

EditableProperties FendraScreenNavigator::editableProperties() const {
    ArrayPropertys p;
    p.currentValue = activeScreenID();
    return {{"showScreenFromID", nlohmann::json{{"currentValue", p.currentValue}}}};
}

void FendraScreenNavigator::eachScreen(const std::function<void(rt::DisplayObject&)>& fn) const {
    for (const auto& id : screenIds())
        if (rt::DisplayObject* s = getScreen(id)) fn(*s);
}

}  // namespace game
