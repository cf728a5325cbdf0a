#pragma once
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {

// A text field built from a layout file.
class LayoutTextField : public TextField, public LayoutPlaced {
public:
    using TextField::TextField;
};

}  // namespace rt
