#pragma once
#include <string_view>

namespace rt {

class DisplayObject;

// The display object at `path` below `root`: instance names joined by '/', each step a
// direct child of the one before (the first of that name) or, on a screen navigator, its
// screen of that id ("screen/server/Btn_ok": the navigator "screen", its page "server",
// the button on it). A control is validated before a step looks into it, so the parts it
// adds at its first draw (a button's icon) are found. Null when a step is missing, for an
// empty path and for empty names ("a//b").
DisplayObject* findPath(DisplayObject& root, std::string_view path);

}  // namespace rt
