#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/display/Geometry.h"
#include "runtime/layout/LayoutChildInfo.h"

namespace rt {

// One layout library file, read and checked. The format (JSON):
//   { "format": "layout", "version": 1, "fps": 24,
//     "styleSheet": "<layout name>",
//     "styles":    { "<style>": format, ... },
//     "templates": { "<template>": { "type": "component"|"sprite", "children": [ child, ... ],
//                                    "properties": { … } }, ... },
//     "symbols": {
//       "spr_X":  { "type": "sprite", "children": [ child, ... ] },
//       "img_X":  { "type": "image", "texture": "<texture name>", "scale9": [x, y, w, h] },
//       "mc_X":   { "type": "clip", "fps": 12, "loop": true,
//                   "frames": [ { "texture": "<name>" | "symbol": "<symbol>", "label": "1" }, ... ] },
//       "comp_…": { "type": "component", "children": [ child, ... ], "properties": { … } },
//       "comp_…": { "template": "<template>", "children": { "<child name>": { fields }, ... },
//                   "properties": { … } } } }
//   child: { "name": "btn_ok", "type": "sprite"|"image"|"clip"|"component"|"text",
//            "symbol": "<symbol>" (not for text; an image may name a "texture" instead),
//            "x", "y", "scaleX", "scaleY", "rotation" (degrees), "alpha", "width", "height",
//            "blendMode", "skewX", "skewY", "description", "filters": [names],
//            "text", "format": format | "<style>",
//            "properties": { … } (component instances: their editable properties),
//            "plain": "#rrggbb" (an image naming its texture, with its width and height:
//            drawn as a rectangle of that colour when its texture cannot be had, so a
//            damaged atlas still leaves its shapes) }
//   format: { "style": "<style>", "font", "size", "color": "#rrggbb", "align", "bold" }
// Symbol names carry their kind: "spr_" sprites, "img_" images, "mc_" clips, "comp_"
// components. Children keep file order. Every problem is logged once, on channel
// "layout", naming the file and the symbol; a broken symbol or child is kept as a
// placeholder so building never fails.
//
// Text styles: a named format. A text child's "format" may be the style's name alone,
// or an object whose "style" gives the start and whose other fields replace the
// style's; a style may start from another style the same way. The result is exactly
// the format written out in full. An unknown style is reported once per symbol, and
// its text is drawn in the placeholder colour (magenta).
//
// Style sheet: "styleSheet" names another layout file (by asset name, loaded before this
// one) whose styles, as resolved there, stand for every style name this file does not
// define itself; the file's own styles may start from them. A sheet that is not loaded is
// reported once for the file, and the styles only it would give are then unknown.
//
// Templates: a sprite or component written once and made into symbols. A symbol with a
// "template" is the template's type, children and properties, with its "children"
// overrides merged field by field (JSON merge) into the template's first child of that
// name, and its "properties" over the template's. The result is read exactly as the
// symbol written out in full. An unknown template or child name is reported naming
// the symbol; a symbol of an unknown template is an empty placeholder, and the children
// that use it are placeholders too (not reported again).
//
// Component properties: those of a component symbol are the defaults of each of its
// instances; an instance's own replace them key by key.
class LayoutDocument {
public:
    enum class Kind { Sprite, Image, Clip, Component, Text };

    struct Child {
        Kind kind = Kind::Sprite;
        LayoutChildInfo info;
        std::string symbol;   // referenced symbol (sprite, image, clip, component)
        std::string texture;  // an image child naming its texture directly
        std::optional<std::uint32_t> plain;  // its stand-in colour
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
        // Component symbols: the editable properties every instance starts from.
        nlohmann::json properties = nlohmann::json::object();
        // Made from an unknown template: built empty, its users are placeholders.
        bool broken = false;
    };

    static constexpr std::size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxNesting = 64;
    static constexpr std::size_t kMaxSymbols = 20000;
    static constexpr std::size_t kMaxChildren = 2000;
    static constexpr std::size_t kMaxFrames = 2000;
    // Children of all symbols together, templates expanded: a small file naming one
    // template many times cannot grow without bound.
    static constexpr std::size_t kMaxAllChildren = 200000;
    static constexpr int kMaxStyleDepth = 16;
    // The colour of a text whose style is unknown.
    static constexpr std::uint32_t kPlaceholderColor = 0xff00ff;

    // The layout file of an asset name, or null when none is loaded.
    using SheetSource = std::function<const LayoutDocument*(std::string_view name)>;

    // Never throws; problems are logged (and kept in errors()). `sheets` finds the file
    // a "styleSheet" names.
    static LayoutDocument parse(std::string_view text, std::string fileName, const SheetSource& sheets = {});

    const std::string& fileName() const { return file_; }
    bool parsed() const { return parsed_; }
    double fps() const { return fps_; }
    const Symbol* symbol(std::string_view name) const;
    const std::map<std::string, Symbol, std::less<>>& symbols() const { return symbols_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // A named text style, resolved: the file's own, else its style sheet's (null when
    // neither has it).
    const LayoutTextFormat* style(std::string_view name) const;

    static const char* kindName(Kind k);
    // The kind a symbol name announces by its prefix, or nullopt.
    static std::optional<Kind> kindOfName(std::string_view name);

private:
    void error(std::string_view symbol, const std::string& what);
    // `place` is already written out: "symbol \"spr_a\"", "style \"title\"".
    void errorAt(const std::string& place, const std::string& what);
    // An object of at most kMaxSymbols entries with valid names, or reported.
    bool namedSection(const nlohmann::json& section, const char* what);
    void readStyleSheet(const nlohmann::json& name, const SheetSource& sheets);
    void readStyles(const nlohmann::json& styles);
    // Defined here or in the sheet, readable or not.
    bool knownStyle(std::string_view name) const;
    const LayoutTextFormat* resolveStyle(const std::string& name, std::vector<std::string>& chain);
    // Reads the fields of a format object over `tf`; a bad one is reported and left.
    void readFormat(const std::string& place, const std::string& where, const nlohmann::json& f,
                    LayoutTextFormat& tf);
    void readTemplates(const nlohmann::json& templates);
    // The symbol as written out in full; a placeholder when the template is unknown.
    nlohmann::json instantiate(const std::string& name, const nlohmann::json& j, bool& broken);
    bool readSymbol(const std::string& name, const nlohmann::json& j, Symbol& out);
    bool readChild(const std::string& symbol, std::size_t index, const nlohmann::json& j, Child& out);
    void checkReferences();

    struct StyleEntry {
        nlohmann::json definition;
        LayoutTextFormat format;
        enum class State { Unread, Reading, Read, Bad } state = State::Unread;
    };

    std::string file_;
    bool parsed_ = false;
    double fps_ = 24;
    std::map<std::string, Symbol, std::less<>> symbols_;
    std::vector<std::string> errors_;
    std::set<std::string, std::less<>> reported_;
    std::map<std::string, StyleEntry, std::less<>> styles_;
    // The style sheet's styles, resolved, its own sheet's included.
    std::map<std::string, LayoutTextFormat, std::less<>> sheetStyles_;
    std::map<std::string, nlohmann::json, std::less<>> templates_;
    // Unknown styles met while reading one symbol: style -> the children naming it.
    std::map<std::string, std::vector<std::string>> unknownStyles_;
    std::size_t allChildren_ = 0;
};

}  // namespace rt
