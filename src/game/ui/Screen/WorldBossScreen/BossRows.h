#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace game {

class FendraList;

// The lists of the world boss's pop-ups hold row positions: `draw` builds the row at a
// position from the list's row symbol, and the list shows `count` rows.
namespace BossRows {
using Draw = std::function<rt::DisplayObjectPtr(std::size_t index, const std::string& symbol)>;
void drawWith(FendraList& list, Draw draw);
void show(FendraList* list, std::size_t count);
}  // namespace BossRows

}  // namespace game
