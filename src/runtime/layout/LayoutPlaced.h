#pragma once
#include "runtime/layout/LayoutChildInfo.h"

namespace rt {

class DisplayObject;

// Mixed into every display object the layout builder makes, so code can read how the
// object was placed (`data`) whatever its display type.
class LayoutPlaced {
public:
    virtual ~LayoutPlaced() = default;
    LayoutChildInfo data;

    // The record of an object the layout builder made, or null for any other object.
    static const LayoutChildInfo* of(const DisplayObject* object);
};

}  // namespace rt
