#pragma once
#include "runtime/controls/Scale9Image.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {

// A scale-9 image built from a layout file (an image symbol with a "scale9" grid).
class LayoutScale9Image : public Scale9Image, public LayoutPlaced {
public:
    using Scale9Image::Scale9Image;
};

}  // namespace rt
