#pragma once
#include <string>

#include "runtime/display/Texture.h"

namespace rt {

// One rendered glyph: its picture sits at pen + (offsetX, offsetY), where the pen is on
// the line's top edge; `advance` moves the pen.
struct Glyph {
    Texture texture;
    float offsetX = 0, offsetY = 0;
    float advance = 0;
};

struct FontMetrics {
    float ascent = 0, descent = 0, lineHeight = 0;
};

// Where text fields get glyphs. The render layer installs a real one; without it a
// built-in stand-in measures text (half the size for narrow characters, the size for
// others) and draws nothing, which keeps layout deterministic in tests.
class FontProvider {
public:
    virtual ~FontProvider() = default;
    virtual FontMetrics metrics(const std::string& face, int size) = 0;
    // Null when the character cannot be drawn; the stand-in's advance is used then.
    virtual const Glyph* glyph(const std::string& face, int size, char32_t codepoint) = 0;
};

class FallbackFontProvider final : public FontProvider {
public:
    FontMetrics metrics(const std::string& face, int size) override;
    const Glyph* glyph(const std::string& face, int size, char32_t codepoint) override;
    static float advanceOf(int size, char32_t codepoint);
};

// The installed provider (never null). Installing null restores the stand-in; returns
// the previous one.
FontProvider& fontProvider();
FontProvider* setFontProvider(FontProvider* provider);

}  // namespace rt
