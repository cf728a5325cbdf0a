#pragma once
#include "runtime/display/Sprite.h"

namespace game {

// One animated line on the pop-up layer: not touchable, its only child the line's content.
class ListMessage : public rt::Sprite {
public:
    explicit ListMessage(rt::DisplayObjectPtr contain);
};

}  // namespace game
