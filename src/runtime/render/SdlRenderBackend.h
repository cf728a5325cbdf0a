#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// Draws batches with SDL_RenderGeometry: one call per batch. Pictures are uploaded on
// first use and again when their version changes; ones not drawn for a while are freed.
// It presents each frame it is given; the display engine gives none while nothing changed.
// On SDL's software renderer an upright quad is a (scaled, flipped) copy or a filled
// rectangle instead: its triangle filler overflows on a large triangle far into a large
// texture and reads outside the picture. Other triangles there are cut small enough.
// A copy scaled, mirrored or large, the same way two frames running, is drawn from a picture
// made at its size once, in the window's pixel order (SDL would scale through a new
// frame-sized surface every time, and blends its own order fastest); an opaque one is
// copied without blending. Those pictures keep to a budget of bytes: the ones drawn longest
// ago make room for new ones.
// A picture that can be had again (TextureData::setSource) is held by its texture alone once
// uploaded: its own pixels are let go, its texture stays while the picture lives, and a
// scaled copy reads the texture. When the renderer loses its textures, each is made again
// from its picture, which reads its source again.
class SdlRenderBackend final : public RenderBackend {
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void beginFrame(int width, int height, std::uint32_t clearColor) override;
    void draw(const DrawBatch& batch) override;
    void endFrame() override;

    int drawCalls() const { return drawCalls_; }
    // Pictures presented to the window so far.
    std::uint64_t presents() const { return presents_; }
    std::size_t cachedTextures() const { return cache_.size(); }
    // Bytes of the pictures uploaded, and of the copies made at a drawn size.
    std::int64_t textureBytes() const;
    std::int64_t fittedBytes() const { return fittedPixels_ * 4; }
    std::size_t fittedTextures() const;
    // The renderer lost every texture (a device reset): all are made again when next drawn.
    void texturesLost() override;

private:
    struct Entry {
        std::uint64_t id;
        std::uint32_t version;
        SDL_Texture* texture;
        std::uint64_t lastFrame;
        std::weak_ptr<const TextureData> picture;  // unset for a picture no shared_ptr holds
        bool shared = false;
    };
    SDL_Texture* upload(TextureData& data);
    // After an upload: the texture is the picture's one copy when the picture can read its
    // pixels again.
    void holdInTexture(TextureData& data, Entry& entry);
    // Whether an entry not drawn for a while is freed: not while it is its living picture's
    // only copy; at once when its picture is gone.
    bool stale(const Entry& entry) const;
    void drawSoftware(const DrawBatch& batch, SDL_Texture* texture);
    bool drawUpright(const DrawBatch& batch, int first, SDL_Texture* texture);
    void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int depth);
    void flushTriangles(SDL_Texture* texture);
    struct FittedKey {
        const TextureData* data;
        std::uint64_t id;
        std::uint32_t version;
        int x, y, w, h, width, height, flip;
        bool operator==(const FittedKey&) const = default;
    };
    struct FittedHash {
        std::size_t operator()(const FittedKey& k) const;
    };
    struct Fitted {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        bool opaque = false;  // every pixel: then a plain blend needs no blending
    };
    const Fitted* fitted(const TextureData& data, SDL_Texture* base, const FittedKey& key);
    void dropFitted(bool all);
    // Room for `pixels` more copies within their budget: the ones drawn longest ago go first,
    // never one of this frame, so a steady frame keeps its copies. False when there is none.
    bool makeFittedRoom(std::int64_t pixels);
    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<FittedKey, Fitted, FittedHash> fitted_;
    std::int64_t fittedPixels_ = 0;
    int textureW_ = 0, textureH_ = 0;  // of the batch being drawn in software
    int targetW_ = 0, targetH_ = 0;
    std::vector<Vertex> triangles_;    // software: the batch's other triangles, three vertices each
    std::vector<int> order_;
    std::unordered_map<const TextureData*, Entry> cache_;
    std::uint64_t frame_ = 0;
    std::uint64_t presents_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rt
