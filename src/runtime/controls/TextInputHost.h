#pragma once
#include "runtime/display/Geometry.h"

namespace rt {

// The platform's side of typing: turns the system's text input (and its input method
// window) on while a text input has focus, near the given stage rectangle.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    virtual void startTextInput(const Rectangle& stageRect) = 0;
    virtual void stopTextInput() = 0;
};

}  // namespace rt
