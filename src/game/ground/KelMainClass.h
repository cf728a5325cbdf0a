#pragma once
#include "runtime/display/Sprite.h"

namespace game {

// Base of the engine's main object (Game).
class KelMainClass : public rt::Sprite {};

}  // namespace game
