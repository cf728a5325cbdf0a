/*
 * Keeps the process-wide choice of font provider in one pointer, with a function-local fallback
 * returned while that pointer is null. The pointer does not own its provider, so whoever installs
 * one must keep it alive until it is replaced.
 */
#include "runtime/display/FontProvider.h"

namespace rt {

namespace {
FallbackFontProvider& fallback() {
    static FallbackFontProvider f;
    return f;
}
FontProvider* installed = nullptr;
}  // namespace

FontMetrics FallbackFontProvider::metrics(const std::string&, int size) {
    float s = float(size);
    return {s * 0.8f, s * 0.2f, s};
}

const Glyph* FallbackFontProvider::glyph(const std::string&, int, char32_t) { return nullptr; }

// At size 20, U+0041 advances 10 and U+4E00 advances 20.
float FallbackFontProvider::advanceOf(int size, char32_t cp) { return cp < 0x2e80 ? size * 0.5f : float(size); }

FontProvider& fontProvider() { return installed ? *installed : fallback(); }

FontProvider* setFontProvider(FontProvider* provider) {
    FontProvider* old = installed;
    installed = provider;
    return old;
}

}  // namespace rt
