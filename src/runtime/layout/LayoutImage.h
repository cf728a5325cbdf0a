#pragma once
#include "runtime/display/Image.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {

// An image built from a layout file.
class LayoutImage : public Image, public LayoutPlaced {
public:
    using Image::Image;
};

}  // namespace rt
