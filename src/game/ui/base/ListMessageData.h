#pragma once
#include <cstdint>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace game {

// One line of a list message: what it shows and its motion ("normal", "scale", "mu").
struct ListMessageData {
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* SCALE = "scale";
    static constexpr const char* MU = "mu";

    ListMessageData(std::uint32_t backColor, double alpha, rt::DisplayObjectPtr contain, std::string tansform = NORMAL)
        : backColor(backColor), alpha(alpha), contain(std::move(contain)), tansform(std::move(tansform)) {}

    std::uint32_t backColor;  // carried, not drawn
    double alpha;             // carried, not drawn
    rt::DisplayObjectPtr contain;
    std::string tansform;
};

}  // namespace game
