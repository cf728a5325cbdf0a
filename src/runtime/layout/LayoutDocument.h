#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/display/Geometry.h"
#include "runtime/layout/LayoutChildInfo.h"

namespace rt {

// One layout library file, read and checked. The format (JSON):
//   { "format": "layout", "version": 1, "fps": 24,
//     "symbols": {
//       "spr_X":  { "type": "sprite", "children": [ child, ... ] },
//       "img_X":  { "type": "image", "texture": "<texture name>", "scale9": [x, y, w, h] },
//       "mc_X":   { "type": "clip", "fps": 12, "loop": true,
//                   "frames": [ { "texture": "<name>" | "symbol": "<symbol>", "label": "1" }, ... ] },
//       "comp_…": { "type": "component", "children": [ child, ... ] } } }
//   child: { "name": "btn_ok", "type": "sprite"|"image"|"clip"|"component"|"text",
//            "symbol": "<symbol>" (not for text; an image may name a "texture" instead),
//            "x", "y", "scaleX", "scaleY", "rotation" (degrees), "alpha", "width", "height",
//            "blendMode", "skewX", "skewY", "description", "filters": [names],
//            "text", "format": { "font", "size", "color": "#rrggbb", "align", "bold" },
//            "properties": { … } (component instances: their editable properties) }
// Symbol names carry their kind: "spr_" sprites, "img_" images, "mc_" clips, "comp_"
// components. Children keep file order. Every problem is logged once, on channel
// "layout", naming the file and the symbol; a broken symbol or child is kept as a
// placeholder so building never fails.
class LayoutDocument {
public:
    enum class Kind { Sprite, Image, Clip, Component, Text };

    struct Child {
        Kind kind = Kind::Sprite;
        LayoutChildInfo info;
        std::string symbol;   // referenced symbol (sprite, image, clip, component)
        std::string texture;  // an image child naming its texture directly
        bool hasWidth = false, hasHeight = false;
        nlohmann::json properties = nlohmann::json::object();
        // The child cannot be built as written (missing or wrong-typed symbol): a
        // placeholder of its size stands in.
        bool broken = false;
    };
    struct Frame {
        std::string texture, symbol, label;
    };
    struct Symbol {
        std::string name;
        Kind kind = Kind::Sprite;
        std::vector<Child> children;  // sprite, component
        std::string texture;          // image
        std::optional<Rectangle> scale9;
        double fps = 0;  // clip; 0: the library's rate
        bool loop = true;
        std::vector<Frame> frames;
    };

    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxNesting = 64;
    static constexpr std::size_t kMaxSymbols = 20000;
    static constexpr std::size_t kMaxChildren = 2000;
    static constexpr std::size_t kMaxFrames = 2000;

    // Never throws; problems are logged (and kept in errors()).
    static LayoutDocument parse(std::string_view text, std::string fileName);

    const std::string& fileName() const { return file_; }
    bool parsed() const { return parsed_; }
    double fps() const { return fps_; }
    const Symbol* symbol(std::string_view name) const;
    const std::map<std::string, Symbol, std::less<>>& symbols() const { return symbols_; }
    const std::vector<std::string>& errors() const { return errors_; }

    static const char* kindName(Kind k);
    // The kind a symbol name announces by its prefix, or nullopt.
    static std::optional<Kind> kindOfName(std::string_view name);

private:
    void error(std::string_view symbol, const std::string& what);
    bool readSymbol(const std::string& name, const nlohmann::json& j, Symbol& out);
    bool readChild(const std::string& symbol, std::size_t index, const nlohmann::json& j, Child& out);
    void checkReferences();

    std::string file_;
    bool parsed_ = false;
    double fps_ = 24;
    std::map<std::string, Symbol, std::less<>> symbols_;
    std::vector<std::string> errors_;
};

}  // namespace rt
