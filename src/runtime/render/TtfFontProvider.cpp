/*
 * Turns a face name, a size and a character into a glyph whose picture lies on a shared texture
 * page. A request enters at glyph(), which gets an open SDL_ttf font from font(), looks in the
 * glyph cache and, on a miss, has render() draw the character and pack() place it. Face names lead
 * through sources_ to a path, and both caches are keyed by that path rather than the name, so
 * faces served by one file share fonts and glyphs. When no font can be opened, glyph() returns
 * null while metrics() still answers, with FallbackFontProvider's numbers.
 */
#include "runtime/render/TtfFontProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "runtime/log/Log.h"

namespace rt {

namespace {
constexpr int kPageSize = 1024;

// Characters that draw nothing of their own: controls, zero-width spaces and joiners,
// direction marks, variation selectors, tag characters.
bool invisible(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7f && cp < 0xa0) || (cp >= 0x200b && cp <= 0x200f) || (cp >= 0x2060 && cp <= 0x2064) ||
           (cp >= 0xfe00 && cp <= 0xfe0f) || cp == 0xfeff || (cp >= 0xe0000 && cp <= 0xe01ef);
}
}  // namespace

TtfFontProvider::TtfFontProvider(std::string defaultFontPath, std::vector<std::string> fallbackFontPaths)
    : defaultPath_(std::move(defaultFontPath)), fallbackPaths_(std::move(fallbackFontPaths)) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) log("Wrong", std::string("text rendering unavailable: ") + TTF_GetError(), kWrongPriority);
    // The empty name must have an entry, because sourceOf() falls back to it for an unknown or
    // failed face without testing the lookup.
    sources_[""] = {defaultPath_, nullptr};
    sources_[kGameFontName] = {defaultPath_, nullptr};
}

TtfFontProvider::~TtfFontProvider() {
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
    fonts_.clear();
    // TTF stays initialised: other providers may live in the same process.
}

bool TtfFontProvider::registerFontFile(const std::string& face, const std::string& path) {
    if (!ttfReady_) return false;
    // The probe only shows that the file opens as a font; font() later opens the sizes really
    // asked for.
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
    if (!probe) {
        log("Wrong", "font file " + path + " cannot be read: " + TTF_GetError(), kWrongPriority);
        return false;
    }
    TTF_CloseFont(probe);
    sources_[face] = {path, nullptr};
    return true;
}

std::string TtfFontProvider::registerFontBytes(const std::string& face, std::vector<std::uint8_t> bytes,
                                               const std::string& source) {
    if (!ttfReady_ || bytes.empty()) {
        log("Wrong", "font file " + source + " is empty or unreadable", kWrongPriority);
        return {};
    }
    // SDL_RWFromConstMem wraps the memory without copying it, so a font opened on these bytes
    // needs the vector to stay alive for as long as the font is open.
    auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    SDL_RWops* rw = SDL_RWFromConstMem(held->data(), int(held->size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 12) : nullptr;
    if (!probe) {
        log("Wrong", "font file " + source + " is not a font: " + TTF_GetError(), kWrongPriority);
        return {};
    }
    // The family string belongs to the font, so it is copied before the font closes. The bytes are
    // registered under face, not under the name returned.
    const char* family = TTF_FontFaceFamilyName(probe);
    std::string name = family ? family : face;
    TTF_CloseFont(probe);
    sources_[face] = {source, held};
    return name;
}

void* TtfFontProvider::fallbackFont(const std::string& path, int size) {
    if (!ttfReady_) return nullptr;
    // The same clamp as in font(), since both fill fonts_: a size of 0 lands on the key for 1, and
    // 600 on the key for 512.
    auto key = std::make_pair(path, std::clamp(size, 1, 512));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), key.second);
    if (!f && !reported_[path]) {
        reported_[path] = true;
        log("Font", "fallback font " + path + " cannot be read: " + TTF_GetError());
    }
    fonts_[key] = f;  // a miss is kept too, so the file is tried once per size
    return f;
}

void TtfFontProvider::render(void* font, char32_t cp, float dy, Glyph& g) {
    auto* f = static_cast<TTF_Font*>(font);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return;
    g.advance = float(advance);
    if (cp == ' ') return;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(cp), white);
    if (!s) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    g.texture = pack(rgba->w, rgba->h, static_cast<std::uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_UnlockSurface(rgba);
    // The rendered picture starts at the line's top and the pen's left (or the glyph's
    // left when it reaches back past the pen).
    g.offsetX = float(std::min(0, minx));
    g.offsetY = dy;
    SDL_FreeSurface(rgba);
}

void TtfFontProvider::replacementMark(int size, float ascent, Glyph& g) {
    // For size 24 and ascent 22 this gives a box 14 wide and 17 high with a stroke of 2. Its top
    // is then placed at 22 - 17 = 5, so the bottom edge sits on the baseline, and the advance is
    // 14 + 4.8 = 18.8.
    const int w = std::max(3, size * 6 / 10), h = std::max(3, int(ascent * 0.8f)), stroke = std::max(1, size / 12);
    std::vector<std::uint8_t> px(std::size_t(w) * std::size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < stroke || y < stroke || x >= w - stroke || y >= h - stroke)
                std::memset(&px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4], 0xff, 4);
    g.texture = pack(w, h, px.data(), w * 4);
    g.offsetX = float(size) / 10;
    g.offsetY = ascent - float(h);
    g.advance = float(w) + float(size) / 5;
}

const TtfFontProvider::Source* TtfFontProvider::sourceOf(const std::string& face) {
    auto it = sources_.find(face);
    if (it == sources_.end() || it->second.failed) it = sources_.find("");
    return &it->second;
}

bool TtfFontProvider::defaultFontUsable() { return font("", 12) != nullptr; }

void* TtfFontProvider::font(const std::string& face, int size) {
    if (!ttfReady_) return nullptr;
    size = std::clamp(size, 1, 512);
    // The first round tries the face itself, the second the default font. A failure of the default
    // entry ends the search at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Source* src = sourceOf(attempt == 0 ? face : "");
        auto key = std::make_pair(src->path, size);
        if (auto it = fonts_.find(key); it != fonts_.end() && it->second) return it->second;
        TTF_Font* f = nullptr;
        if (src->bytes) {
            SDL_RWops* rw = SDL_RWFromConstMem(src->bytes->data(), int(src->bytes->size()));
            f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        } else {
            f = TTF_OpenFont(src->path.c_str(), size);
        }
        if (f) {
            fonts_[key] = f;
            return f;
        }
        if (!reported_[src->path]) {
            reported_[src->path] = true;
            log("Wrong", "font file " + src->path + " cannot be read: " + TTF_GetError() + "; using the default font",
                kWrongPriority);
        }
        // Mark every face of that file as failed so it falls back from now on.
        for (auto& [name, s] : sources_)
            if (s.path == src->path && !name.empty()) s.failed = true;
        if (src == &sources_[""]) return nullptr;
    }
    return nullptr;
}

FontMetrics TtfFontProvider::metrics(const std::string& face, int size) {
    auto* f = static_cast<TTF_Font*>(font(face, size));
    if (!f) return FallbackFontProvider().metrics(face, size);
    return {float(TTF_FontAscent(f)), float(-TTF_FontDescent(f)), float(TTF_FontHeight(f))};
}

std::int64_t TtfFontProvider::pageBytes() const { return std::int64_t(pages_.size()) * kPageSize * kPageSize * 4; }

Texture TtfFontProvider::pack(int w, int h, const std::uint8_t* rgba, int pitch) {
    if (w <= 0 || h <= 0 || w > kPageSize || h > kPageSize) return {};
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page) {
        // One free pixel is kept after each picture and below each shelf. With shelfX at 1000, a
        // picture 30 wide needs 1031 > 1024 and so opens a shelf below the tallest picture of the
        // current one.
        if (page->shelfX + w + 1 > kPageSize) {  // next shelf
            page->shelfY += page->shelfH + 1;
            page->shelfX = 0;
            page->shelfH = 0;
        }
        // Only the newest page takes pictures; once a shelf no longer fits below, that page is
        // left as it is and a new one starts at 0,0.
        if (page->shelfY + h + 1 > kPageSize) page = nullptr;
    }
    if (!page) {
        pages_.push_back({std::make_shared<TextureData>(kPageSize, kPageSize)});
        page = &pages_.back();
    }
    auto& px = page->data->mutablePixels();
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[(std::size_t(page->shelfY + y) * kPageSize + page->shelfX) * 4], rgba + y * pitch,
                    std::size_t(w) * 4);
    Texture t(page->data, {float(page->shelfX), float(page->shelfY), float(w), float(h)});
    page->shelfX += w + 1;
    page->shelfH = std::max(page->shelfH, h);
    return t;
}

const Glyph* TtfFontProvider::glyph(const std::string& face, int size, char32_t cp) {
    auto* f = static_cast<TTF_Font*>(font(face, size));
    if (!f) return nullptr;
    // Looked up after font(), which may just have marked the face as failed; the path, and so the
    // cache key, is then the default font's.
    const Source* src = sourceOf(face);
    auto [idIt, _] = faceIds_.try_emplace(src->path, std::uint32_t(faceIds_.size() + 1));
    // Face id from bit 42 up, size from bit 22, character in the low 22 bits, which have room for
    // the largest code point, 0x10ffff. Face 1, size 24 and 'A' give 1 << 42 | 24 << 22 | 0x41.
    std::uint64_t key = (std::uint64_t(idIt->second) << 42) | (std::uint64_t(std::clamp(size, 1, 512)) << 22) |
                        (std::uint64_t(cp) & 0x3fffff);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    Glyph g;
    // Changed after the key is made, so a tab keeps its own cache entry while using the space's
    // advance.
    if (cp == '\t') cp = ' ';
    if (TTF_GlyphIsProvided32(f, Uint32(cp))) {
        render(f, cp, 0, g);
    } else if (invisible(cp)) {
        g.advance = 0;
    } else {
        TTF_Font* other = nullptr;
        for (const auto& path : fallbackPaths_) {
            auto* candidate = static_cast<TTF_Font*>(fallbackFont(path, size));
            if (candidate && TTF_GlyphIsProvided32(candidate, Uint32(cp))) {
                other = candidate;
                break;
            }
        }
        // The fallback's picture starts at its own line top: lower it onto the face's baseline.
        if (other) render(other, cp, float(TTF_FontAscent(f) - TTF_FontAscent(other)), g);
        if (!g.texture.valid()) replacementMark(std::clamp(size, 1, 512), float(TTF_FontAscent(f)), g);
    }
    // unordered_map keeps its elements in place when it grows, so pointers handed out earlier stay
    // valid as long as their entries do.
    return &glyphs_.emplace(key, std::move(g)).first->second;
}

}  // namespace rt
