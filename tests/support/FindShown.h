#pragma once
// The shown object of an instance name on a stage, as a person would look for it.
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace testsupport {

// The first visible object of that name below `root` (itself included), depth first; null
// when there is none or `root` is hidden.
inline rt::DisplayObject* findShown(rt::DisplayObject* root, const std::string& name) {
    if (!root || !root->visible()) return nullptr;
    if (root->name() == name) return root;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(root))
        for (int i = 0; i < c->numChildren(); ++i)
            if (auto* f = findShown(c->getChildAt(i), name)) return f;
    return nullptr;
}

}  // namespace testsupport
