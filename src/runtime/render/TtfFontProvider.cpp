#include "runtime/render/TtfFontProvider.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "runtime/log/Log.h"

namespace rt {

namespace {
constexpr int kPageSize = 1024;
}

TtfFontProvider::TtfFontProvider(std::string defaultFontPath) : defaultPath_(std::move(defaultFontPath)) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) log("Wrong", std::string("text rendering unavailable: ") + TTF_GetError(), kWrongPriority);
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
    auto held = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    SDL_RWops* rw = SDL_RWFromConstMem(held->data(), int(held->size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 12) : nullptr;
    if (!probe) {
        log("Wrong", "font file " + source + " is not a font: " + TTF_GetError(), kWrongPriority);
        return {};
    }
    const char* family = TTF_FontFaceFamilyName(probe);
    std::string name = family ? family : face;
    TTF_CloseFont(probe);
    sources_[face] = {source, held};
    return name;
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

Texture TtfFontProvider::pack(int w, int h, const std::uint8_t* rgba, int pitch) {
    if (w <= 0 || h <= 0 || w > kPageSize || h > kPageSize) return {};
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page) {
        if (page->shelfX + w + 1 > kPageSize) {  // next shelf
            page->shelfY += page->shelfH + 1;
            page->shelfX = 0;
            page->shelfH = 0;
        }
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
    const Source* src = sourceOf(face);
    auto [idIt, _] = faceIds_.try_emplace(src->path, std::uint32_t(faceIds_.size() + 1));
    std::uint64_t key = (std::uint64_t(idIt->second) << 42) | (std::uint64_t(std::clamp(size, 1, 512)) << 22) |
                        (std::uint64_t(cp) & 0x3fffff);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (cp == '\t') cp = ' ';
    if (TTF_GlyphIsProvided32(f, Uint32(cp)) && TTF_GlyphMetrics32(f, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) == 0) {
        g.advance = float(advance);
        if (cp != ' ') {
            SDL_Color white{255, 255, 255, 255};
            if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f, Uint32(cp), white)) {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
                SDL_FreeSurface(s);
                if (rgba) {
                    SDL_LockSurface(rgba);
                    g.texture = pack(rgba->w, rgba->h, static_cast<std::uint8_t*>(rgba->pixels), rgba->pitch);
                    SDL_UnlockSurface(rgba);
                    // The rendered picture starts at the line's top and the pen's left (or the
                    // glyph's left when it reaches back past the pen).
                    g.offsetX = float(std::min(0, minx));
                    g.offsetY = 0;
                    SDL_FreeSurface(rgba);
                }
            }
        }
    } else {
        g.advance = FallbackFontProvider::advanceOf(size, cp);
    }
    return &glyphs_.emplace(key, std::move(g)).first->second;
}

}  // namespace rt
