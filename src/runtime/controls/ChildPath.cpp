/*
 * Walks a slash-separated path one name at a time, each step starting from the object the last one
 * found, and stops at the first miss.
 */
#include "runtime/controls/ChildPath.h"

#include "runtime/controls/Control.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

namespace {

DisplayObject* step(DisplayObject& from, std::string_view name) {
    // A screen id wins over a child of the same name; without such a screen the navigator is
    // searched like any container.
    if (auto* nav = dynamic_cast<ScreenNavigator*>(&from))
        if (DisplayObject* page = nav->getScreen(std::string(name))) return page;
    if (auto* control = dynamic_cast<Control*>(&from)) control->validate();
    auto* box = dynamic_cast<DisplayObjectContainer*>(&from);
    return box ? box->getChildByName(name) : nullptr;
}

}  // namespace

DisplayObject* findPath(DisplayObject& root, std::string_view path) {
    if (path.empty()) return nullptr;
    DisplayObject* at = &root;
    for (std::size_t start = 0; at;) {
        const std::size_t end = path.find('/', start);
        const std::string_view name = path.substr(start, end == std::string_view::npos ? path.size() - start : end - start);
        // A leading or trailing slash also ends here: "a/" yields "a", then an empty name.
        if (name.empty()) return nullptr;
        at = step(*at, name);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return at;
}

}  // namespace rt
