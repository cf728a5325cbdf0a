#pragma once
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/layout/LayoutPlaced.h"

namespace rt {

// A sprite built from a layout symbol (the plain builder's kind; the game builds its own).
class LayoutSprite : public Sprite, public LayoutPlaced {
public:
    explicit LayoutSprite(std::string symbol = {}) : symbol_(std::move(symbol)) {}
    const std::string& symbolName() const { return symbol_; }

private:
    std::string symbol_;
};

}  // namespace rt
