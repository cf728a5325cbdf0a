/*
 * A dynamic cast finds the placement record whatever the display type; null input gives null.
 */
#include "runtime/layout/LayoutPlaced.h"

#include "runtime/display/DisplayObject.h"

namespace rt {

const LayoutChildInfo* LayoutPlaced::of(const DisplayObject* object) {
    auto* p = dynamic_cast<const LayoutPlaced*>(object);
    return p ? &p->data : nullptr;
}

}  // namespace rt
