#include "runtime/render/SdlRenderBackend.h"

#include <SDL.h>

#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"

namespace rt {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
constexpr std::uint64_t kEvictAfterFrames = 600;

SDL_BlendMode sdlBlend(BlendMode m) {
    switch (m) {
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}
}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [_, e] : cache_) SDL_DestroyTexture(e.texture);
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
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, data.width(),
                                       data.height());
    if (!t) {
        log("Wrong", std::string("texture upload failed: ") + SDL_GetError(), kWrongPriority);
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, data.pixels().data(), data.width() * 4);
    cache_[&data] = {data.id(), data.version(), t, frame_};
    return t;
}

void SdlRenderBackend::beginFrame(int, int, std::uint32_t clearColor) {
    ++frame_;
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
    if (SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(b.vertices), b.numVertices,
                           b.indices, b.numIndices) == 0)
        ++drawCalls_;
}

void SdlRenderBackend::endFrame() {
    SDL_RenderPresent(renderer_);
    ++presents_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
