#include "runtime/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"

namespace rt {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
constexpr std::uint64_t kEvictAfterFrames = 600;
// SDL's software triangle filler multiplies a texel coordinate by the triangle's doubled
// area in half pixels (four times the cross product in pixels) in 32 bits; half of that
// range leaves room for its rounding terms.
constexpr double kTriangleBudget = double(1 << 30);
constexpr int kMaxSplits = 8;
// Pictures made at a copy's size: at most this many pixels, freed a second after last use.
constexpr std::int64_t kFittedPixels = 8 << 20;
constexpr std::uint64_t kFittedFrames = 60;
// Copies this large are worth a picture of their own even at their size.
constexpr int kFittedLarge = 256 * 256;

// Part `src` of a picture at `w` by `h`, mirrored as `flip` asks, as ARGB8888 (the window's
// own order, which SDL blends fastest): straight-alpha bilinear like a GPU's linear filter,
// or the nearest texel for a picture that asks for no smoothing.
// `px` holds RGBA rows `pitch` bytes apart.
std::vector<std::uint32_t> resampled(const std::uint8_t* px, int pitch, bool smoothing, const SDL_Rect& src, int w,
                                     int h, int flip) {
    std::vector<std::uint32_t> out(std::size_t(w) * h);
    auto texel = [&](int x, int y) {
        return px + std::size_t(std::clamp(y, src.y, src.y + src.h - 1)) * pitch +
               std::size_t(std::clamp(x, src.x, src.x + src.w - 1)) * 4;
    };
    const float sx = float(src.w) / float(w), sy = float(src.h) / float(h);
    for (int y = 0; y < h; ++y) {
        const int row = (flip & SDL_FLIP_VERTICAL) ? h - 1 - y : y;
        const float fy = src.y + (float(row) + 0.5f) * sy - 0.5f;
        const int y0 = int(std::floor(fy));
        const float ty = fy - float(y0);
        for (int x = 0; x < w; ++x) {
            const int col = (flip & SDL_FLIP_HORIZONTAL) ? w - 1 - x : x;
            const float fx = src.x + (float(col) + 0.5f) * sx - 0.5f;
            std::uint32_t argb = 0;
            if (!smoothing) {
                const std::uint8_t* p = texel(int(std::lround(fx)), int(std::lround(fy)));
                argb = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            } else {
                const int x0 = int(std::floor(fx));
                const float tx = fx - float(x0);
                const std::uint8_t *a = texel(x0, y0), *b = texel(x0 + 1, y0), *c = texel(x0, y0 + 1),
                                   *d = texel(x0 + 1, y0 + 1);
                static constexpr int kShift[4] = {16, 8, 0, 24};  // RGBA into ARGB
                for (int k = 0; k < 4; ++k) {
                    const float top = a[k] + (b[k] - a[k]) * tx, bottom = c[k] + (d[k] - c[k]) * tx;
                    // A blend of bytes is 0..255: adding a half and truncating rounds it
                    // without a library call per channel.
                    argb |= std::uint32_t(top + (bottom - top) * ty + 0.5f) << kShift[k];
                }
            }
            out[std::size_t(y) * w + x] = argb;
        }
    }
    return out;
}

bool sameColour(const Vertex& a, const Vertex& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

std::uint8_t mean(std::uint8_t a, std::uint8_t b) { return std::uint8_t((a + b + 1) / 2); }

Vertex midpoint(const Vertex& a, const Vertex& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, mean(a.r, b.r), mean(a.g, b.g), mean(a.b, b.b), mean(a.a, b.a),
            (a.u + b.u) / 2, (a.v + b.v) / 2};
}

// Two triangles that together are one axis-aligned rectangle with one colour, its texture
// neither turned nor sheared (mirrored is fine): the corners' coordinates by side.
struct Upright {
    float left, top, right, bottom;
    float uLeft, uRight, vTop, vBottom;
    const Vertex* colour;
};

std::optional<Upright> upright(const DrawBatch& b, int first) {
    int id[6];
    for (int k = 0; k < 6; ++k) {
        id[k] = b.indices[first + k];
        if (id[k] < 0 || id[k] >= b.numVertices) return std::nullopt;
    }
    // The second triangle shares an edge with the first and adds the fourth corner.
    int fourth = -1, shared = 0;
    bool inSecond[3] = {false, false, false};
    for (int k = 3; k < 6; ++k) {
        const int* hit = std::find(id, id + 3, id[k]);
        if (hit != id + 3) {
            ++shared;
            inSecond[hit - id] = true;
        } else if (fourth < 0) {
            fourth = id[k];
        } else {
            return std::nullopt;
        }
    }
    if (shared != 2 || fourth < 0) return std::nullopt;
    const int onlyFirst = id[!inSecond[0] ? 0 : !inSecond[1] ? 1 : 2];
    const Vertex* c[4] = {&b.vertices[id[0]], &b.vertices[id[1]], &b.vertices[id[2]], &b.vertices[fourth]};
    Upright r{c[0]->x, c[0]->y, c[0]->x, c[0]->y, 0, 0, 0, 0, c[0]};
    for (const Vertex* v : c) {
        r.left = std::min(r.left, v->x), r.right = std::max(r.right, v->x);
        r.top = std::min(r.top, v->y), r.bottom = std::max(r.bottom, v->y);
    }
    // Each corner once, and the shared edge a diagonal (the unshared corners opposite).
    auto corner = [&](const Vertex& v) {
        return (v.x == r.left ? 0 : v.x == r.right ? 1 : 4) | (v.y == r.top ? 0 : v.y == r.bottom ? 2 : 4);
    };
    if (r.left == r.right || r.top == r.bottom) return r;  // nothing to fill
    int seen = 0;
    bool haveU[2] = {false, false}, haveV[2] = {false, false};
    float us[2] = {0, 0}, vs[2] = {0, 0};
    for (const Vertex* v : c) {
        const int k = corner(*v);
        if (k > 3 || (seen & (1 << k)) || !sameColour(*v, *c[0])) return std::nullopt;
        seen |= 1 << k;
        const int side = k & 1, row = k >> 1;
        if (haveU[side] && us[side] != v->u) return std::nullopt;
        if (haveV[row] && vs[row] != v->v) return std::nullopt;
        haveU[side] = haveV[row] = true;
        us[side] = v->u, vs[row] = v->v;
    }
    if ((corner(b.vertices[onlyFirst]) ^ corner(b.vertices[fourth])) != 3) return std::nullopt;
    r.uLeft = us[0], r.uRight = us[1], r.vTop = vs[0], r.vBottom = vs[1];
    return r;
}

SDL_BlendMode sdlBlend(BlendMode m) {
    switch (m) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [_, e] : cache_) SDL_DestroyTexture(e.texture);
    dropFitted(true);
}

std::size_t SdlRenderBackend::FittedHash::operator()(const FittedKey& k) const {
    std::size_t h = std::hash<const void*>()(k.data) ^ std::hash<std::uint64_t>()(k.id + k.version);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, k.flip}) h = h * 1000003u ^ std::size_t(v);
    return h;
}

const SdlRenderBackend::Fitted* SdlRenderBackend::fitted(const TextureData& data, SDL_Texture* base,
                                                         const FittedKey& key) {
    auto [it, fresh] = fitted_.try_emplace(key, Fitted{nullptr, frame_});
    Fitted& f = it->second;
    const bool lastFrameToo = !fresh && f.lastFrame + 1 == frame_;
    f.lastFrame = frame_;
    if (f.texture) return &f;
    if (!lastFrameToo) return nullptr;
    const std::int64_t pixels = std::int64_t(key.width) * key.height;
    if (!makeFittedRoom(pixels)) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    if (!t) return nullptr;
    // The base texture's own pixels (a streaming one in software: SDL hands out its surface),
    // since the picture may hold none.
    void* texels = nullptr;
    int pitch = 0;
    const SDL_Rect src{key.x, key.y, key.w, key.h};
    std::vector<std::uint32_t> argb;
    if (SDL_LockTexture(base, nullptr, &texels, &pitch) == 0) {
        argb = resampled(static_cast<const std::uint8_t*>(texels), pitch, data.smoothing, src, key.width, key.height,
                         key.flip);
        SDL_UnlockTexture(base);
    } else {
        argb = resampled(data.pixels().data(), data.width() * 4, data.smoothing, src, key.width, key.height, key.flip);
    }
    SDL_UpdateTexture(t, nullptr, argb.data(), key.width * 4);
    fittedPixels_ += pixels;
    f.texture = t;
    f.opaque = std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return p >> 24 == 0xff; });
    return &f;
}

bool SdlRenderBackend::makeFittedRoom(std::int64_t pixels) {
    if (fittedPixels_ + pixels <= kFittedPixels) return true;
    std::vector<std::pair<std::uint64_t, const FittedKey*>> idle;
    for (const auto& [key, f] : fitted_)
        if (f.texture && f.lastFrame < frame_) idle.emplace_back(f.lastFrame, &key);
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [_, key] : idle) {
        if (fittedPixels_ + pixels <= kFittedPixels) break;
        Fitted& f = fitted_.at(*key);
        SDL_DestroyTexture(f.texture);
        f.texture = nullptr;  // still seen: made again when drawn the same way twice running
        fittedPixels_ -= std::int64_t(key->width) * key->height;
    }
    return fittedPixels_ + pixels <= kFittedPixels;
}

void SdlRenderBackend::dropFitted(bool all) {
    for (auto it = fitted_.begin(); it != fitted_.end();) {
        if (all || frame_ - it->second.lastFrame > (it->second.texture ? kFittedFrames : 1)) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                fittedPixels_ -= std::int64_t(it->first.width) * it->first.height;
            }
            it = fitted_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SdlRenderBackend::upload(TextureData& data) {
    auto it = cache_.find(&data);
    if (it != cache_.end() && it->second.id == data.id()) {
        Entry& e = it->second;
        e.lastFrame = frame_;
        if (e.version != data.version()) {
            SDL_UpdateTexture(e.texture, nullptr, data.pixels().data(), data.width() * 4);
            e.version = data.version();
        }
        return e.texture;
    }
    if (it != cache_.end()) {  // the address was reused by a new picture
        SDL_DestroyTexture(it->second.texture);
        cache_.erase(it);
    }
    if (data.width() <= 0 || data.height() <= 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, data.smoothing ? "linear" : "nearest");
    // Streaming in software: the same surface as a static one, and it can be read back.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                       software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                       data.width(), data.height());
    if (!t) {
        log("Wrong", std::string("texture upload failed: ") + SDL_GetError(), kWrongPriority);
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, data.pixels().data(), data.width() * 4);
    Entry& e = cache_[&data] = {data.id(), data.version(), t, frame_, {}, false};
    holdInTexture(data, e);
    return t;
}

void SdlRenderBackend::holdInTexture(TextureData& data, Entry& entry) {
    entry.picture = data.weak_from_this();
    entry.shared = !entry.picture.expired();
    // A picture no shared_ptr holds could go unseen: it keeps its pixels.
    if (entry.shared) data.releasePixels();
}

bool SdlRenderBackend::stale(const Entry& e) const {
    if (e.shared && e.picture.expired()) return true;
    if (frame_ - e.lastFrame <= kEvictAfterFrames) return false;
    const auto picture = e.picture.lock();
    return !picture || picture->resident();
}

std::int64_t SdlRenderBackend::textureBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [_, e] : cache_) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h) == 0) bytes += std::int64_t(w) * h * 4;
    }
    return bytes;
}

std::size_t SdlRenderBackend::fittedTextures() const {
    return std::size_t(std::count_if(fitted_.begin(), fitted_.end(), [](const auto& f) { return f.second.texture; }));
}

void SdlRenderBackend::texturesLost() {
    for (auto& [_, e] : cache_) SDL_DestroyTexture(e.texture);
    cache_.clear();
    dropFitted(true);
}

void SdlRenderBackend::beginFrame(int width, int height, std::uint32_t clearColor) {
    ++frame_;
    targetW_ = width, targetH_ = height;
    drawCalls_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Uint8(clearColor >> 16), Uint8(clearColor >> 8), Uint8(clearColor), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::draw(const DrawBatch& b) {
    SDL_Texture* tex = nullptr;
    if (b.texture) {
        tex = upload(*b.texture);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, sdlBlend(b.blend));
    }
    if (b.clip) {
        SDL_Rect r{int(b.clip->x), int(b.clip->y), int(b.clip->width), int(b.clip->height)};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(b.blend));
    if (software_) {
        drawSoftware(b, tex);
        ++drawCalls_;
        return;
    }
    if (SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(b.vertices), b.numVertices,
                           b.indices, b.numIndices) == 0)
        ++drawCalls_;
}

void SdlRenderBackend::drawSoftware(const DrawBatch& b, SDL_Texture* texture) {
    textureW_ = b.texture ? b.texture->width() : 0;
    textureH_ = b.texture ? b.texture->height() : 0;
    triangles_.clear();
    for (int i = 0; i + 2 < b.numIndices;) {
        if (i + 5 < b.numIndices && drawUpright(b, i, texture)) {
            i += 6;
            continue;
        }
        const int i0 = b.indices[i], i1 = b.indices[i + 1], i2 = b.indices[i + 2];
        i += 3;
        if (std::min({i0, i1, i2}) < 0 || std::max({i0, i1, i2}) >= b.numVertices) continue;
        addTriangle(b.vertices[i0], b.vertices[i1], b.vertices[i2], 0);
    }
    flushTriangles(texture);
}

bool SdlRenderBackend::drawUpright(const DrawBatch& b, int first, SDL_Texture* texture) {
    const auto r = upright(b, first);
    if (!r) return false;
    // Whole pixels on both sides, so quads that meet still meet.
    const float l = std::round(r->left), t = std::round(r->top), rt = std::round(r->right), bt = std::round(r->bottom);
    if (rt <= l || bt <= t) return true;
    const SDL_FRect dst{l, t, rt - l, bt - t};
    const Vertex& c = *r->colour;
    if (!texture) {
        flushTriangles(texture);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return true;
    }
    const float x0 = r->uLeft * float(textureW_), x1 = r->uRight * float(textureW_);
    const float y0 = r->vTop * float(textureH_), y1 = r->vBottom * float(textureH_);
    const int sl = std::clamp(int(std::lround(std::min(x0, x1))), 0, textureW_);
    const int sr = std::clamp(int(std::lround(std::max(x0, x1))), 0, textureW_);
    const int st = std::clamp(int(std::lround(std::min(y0, y1))), 0, textureH_);
    const int sb = std::clamp(int(std::lround(std::max(y0, y1))), 0, textureH_);
    if (sr <= sl || sb <= st) return false;  // less than a texel across: the triangles draw it
    flushTriangles(texture);
    SDL_Rect src{sl, st, sr - sl, sb - st};
    int flip = (x1 < x0 ? SDL_FLIP_HORIZONTAL : 0) | (y1 < y0 ? SDL_FLIP_VERTICAL : 0);
    const int width = int(dst.w), height = int(dst.h);
    if (flip || src.w != width || src.h != height || width * height >= kFittedLarge) {
        const FittedKey key{b.texture, b.texture->id(), b.texture->version(), src.x, src.y, src.w, src.h,
                            width, height, flip};
        if (const Fitted* f = fitted(*b.texture, texture, key)) {
            texture = f->texture;
            src = {0, 0, width, height};
            flip = 0;
            const bool plain = f->opaque && c.a == 255 && b.blend == BlendMode::Normal;
            SDL_SetTextureBlendMode(texture, plain ? SDL_BLENDMODE_NONE : sdlBlend(b.blend));
        }
    }
    // SDL scales a copy that crosses the target's edge through a surface the size of the
    // whole copy; the triangles clip as they go.
    const bool inside = l >= 0 && t >= 0 && rt <= float(targetW_) && bt <= float(targetH_);
    if ((flip || src.w != width || src.h != height) && !inside) return false;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    return true;
}

void SdlRenderBackend::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int depth) {
    const double area = std::abs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
    double texel = 0;
    for (const Vertex* v : {&a, &b, &c})
        texel = std::max({texel, std::abs(double(v->u) * textureW_), std::abs(double(v->v) * textureH_)});
    if (depth >= kMaxSplits || area * 4 * (texel + 1) < kTriangleBudget) {
        triangles_.insert(triangles_.end(), {a, b, c});
        return;
    }
    // Four halves of the sides' length each: the texture map is linear, so exact.
    const Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    addTriangle(a, ab, ca, depth + 1);
    addTriangle(ab, b, bc, depth + 1);
    addTriangle(ca, bc, c, depth + 1);
    addTriangle(ab, bc, ca, depth + 1);
}

void SdlRenderBackend::flushTriangles(SDL_Texture* texture) {
    if (triangles_.empty()) return;
    // A copy before may have left its colour on the texture; the vertices carry theirs.
    // Indexed, each vertex its own: SDL takes two unindexed triangles that meet in an
    // upright rectangle for a copy of it, and gets a turned texture wrong.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    order_.resize(triangles_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = int(i);
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(triangles_.data()),
                       int(triangles_.size()), order_.data(), int(order_.size()));
    triangles_.clear();
}

void SdlRenderBackend::endFrame() {
    SDL_RenderPresent(renderer_);
    ++presents_;
    if (!fitted_.empty()) dropFitted(false);
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (stale(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
