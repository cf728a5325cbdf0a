#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Text format of a layout text child.
struct LayoutTextFormat {
    std::string font;
    int size = 12;
    std::uint32_t color = 0x000000;
    std::string align = "left";  // "left", "center", "right"
    bool bold = false;
};

// How a built child was placed in its parent, as the layout file gives it. `childName`
// is the symbol the child was built from ("" for inline text), `name` its instance name.
// Rotation is in degrees, as written in the file.
struct LayoutChildInfo {
    std::string childName;
    std::string type;
    double alpha = 1;
    std::string blendMode;
    double width = 0;
    double height = 0;
    LayoutTextFormat defaultTextFormat;
    double rotation = 0;
    double skewY = 0;
    double skewX = 0;
    std::vector<std::string> filters;
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    std::string text;
    bool embedFonts = true;
    std::string description;
};

}  // namespace rt
