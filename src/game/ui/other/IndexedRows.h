#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;

// A list whose rows stand for indexes into a vector of the screen's: `draw` makes the row
// of an index with the list's row symbol, and the rows' own buttons take taps.
struct IndexedRows {
    using Draw = std::function<rt::DisplayObjectPtr(std::size_t index, const std::string& symbol)>;
    static void bind(FendraList* list, const std::shared_ptr<rt::ListCollection>& data, Draw draw);
    // The rows 0..n-1, drawn again.
    static void fill(rt::ListCollection& data, std::size_t n);
};

}  // namespace game
