// The SDL backend on SDL's software renderer (the one a machine without a GPU gets), drawing
// into a plain surface: quads from far inside a large atlas, big on screen, upright, turned,
// mirrored and tinted, must show the texels their corners name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Painter.h"
#include "runtime/display/TextureData.h"
#include "runtime/render/SdlRenderBackend.h"
#include "runtime/render/SdlWindow.h"
#include "support/Pixels.h"
#include "support/ScopedTempDir.h"

using namespace rt;
using testsupport::channelDiff;

namespace {

constexpr int kW = 720, kH = 1280, kBlock = 16;
constexpr std::uint32_t kClear = 0x204060;

// Blocks of 16 texels, each neighbour another colour.
std::uint32_t patternAt(int x, int y) {
    const int bx = x / kBlock, by = y / kBlock;
    return std::uint32_t(40 + bx * 37 % 200) << 16 | std::uint32_t(40 + by * 53 % 200) << 8 |
           ((bx + by) % 2 ? 200 : 60);
}

// In the atlas with holes, some blocks are fully see-through.
bool hole(int x, int y) { return (x / kBlock * 3 + y / kBlock) % 4 == 0; }

std::shared_ptr<TextureData> atlas(int w, int h, bool holes) {
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = patternAt(x, y);
            auto* p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = std::uint8_t(c >> 16), p[1] = std::uint8_t(c >> 8), p[2] = std::uint8_t(c);
            p[3] = holes && hole(x, y) ? 0 : 255;
        }
    auto t = std::make_shared<TextureData>(w, h, std::move(px));
    t->smoothing = false;
    return t;
}

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::unique_ptr<SdlRenderBackend> backend = renderer ? std::make_unique<SdlRenderBackend>(renderer) : nullptr;
    ~SoftwareTarget() {
        backend.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    std::uint32_t at(int x, int y) const {
        return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                       y * surface->pitch + x * 4) &
               0xffffff;
    }
};

std::uint32_t mix(std::uint32_t over, std::uint32_t tint, float alpha, std::uint32_t under) {
    std::uint32_t out = 0;
    for (int s = 0; s < 24; s += 8) {
        const float o = float((over >> s) & 0xff) * float((tint >> s) & 0xff) / 255.f;
        out |= std::uint32_t(std::lround(o * alpha + float((under >> s) & 0xff) * (1 - alpha))) << s;
    }
    return out;
}

Matrix turned(float degrees, float tx, float ty) {
    const float r = degrees * float(M_PI) / 180.f, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, tx, ty};
}

struct Case {
    const char* what;
    Matrix m;
    Rectangle local;
    Rectangle texels;  // the part of the atlas the quad shows
    std::uint32_t tint;
    float alpha;
    bool holes = false;
};

}  // namespace

TEST(SoftwareRender, QuadsShowTheTexelsTheirCornersName) {
    const std::shared_ptr<TextureData> atlases[] = {atlas(1006, 2934, false), atlas(1006, 2934, true)};
    const Case cases[] = {
        {"upright, twice its size, near the atlas top", {}, {0, 0, 720, 1280}, {644, 2, 360, 640}, 0xffffff, 1},
        {"upright, twice its size, near the atlas bottom", {}, {0, 0, 720, 1280}, {100, 2290, 360, 640}, 0xffffff, 1},
        {"mirrored", {-1, 0, 0, 1, 720, 0}, {0, 0, 720, 1280}, {644, 2, 360, 640}, 0xffffff, 1},
        {"turned a quarter, filling it", turned(90, 720, 0), {0, 0, 1280, 720}, {100, 2000, 640, 360}, 0xffffff, 1},
        {"turned 30 degrees", turned(30, 260, 300), {0, 0, 400, 300}, {500, 2500, 400, 300}, 0xffffff, 1},
        {"tinted and half transparent", {}, {100, 100, 300, 200}, {800, 2800, 150, 100}, 0x80ff40, 0.5f},
        {"twice its size, half past the right edge", {1, 0, 0, 1, 360, 0}, {0, 0, 720, 1280}, {644, 2, 360, 640},
         0xffffff, 1},
        {"large at its own size", {}, {100, 200, 400, 300}, {500, 2500, 400, 300}, 0xffffff, 1},
        {"with see-through blocks, twice its size", {}, {0, 0, 720, 1280}, {100, 2290, 360, 640}, 0xffffff, 1, true},
        {"with see-through blocks, at its own size", {}, {100, 200, 400, 300}, {500, 2500, 400, 300}, 0xffffff, 1,
         true},
    };
    // Smoothed or not, and over three frames: a copy drawn the same way again is drawn from
    // a picture made at its size.
    for (const bool smooth : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (smooth ? ", smoothed" : ""));
            const auto& tex = atlases[c.holes];
            tex->smoothing = smooth;
            SoftwareTarget target;
            ASSERT_NE(target.backend, nullptr) << SDL_GetError();
            Painter painter(*target.backend);
            for (int frame = 1; frame <= 3; ++frame) {
                SCOPED_TRACE("frame " + std::to_string(frame));
                painter.begin(kW, kH, kClear);
                const Rectangle uv{c.texels.x / tex->width(), c.texels.y / tex->height(), c.texels.width / tex->width(),
                                   c.texels.height / tex->height()};
                painter.drawQuad(c.m, c.local, tex.get(), uv, c.tint, c.alpha, BlendMode::Normal);
                painter.end();

                // Probe a grid of the target; keep the points well inside the quad and a block.
                const Matrix back = c.m.inverted();
                int probed = 0, wrong = 0;
                std::string first;
                for (int py = 5; py < kH; py += 23)
                    for (int px = 5; px < kW; px += 23) {
                        const Point q = back.apply({px + 0.5f, py + 0.5f});
                        const float fx = (q.x - c.local.x) / c.local.width, fy = (q.y - c.local.y) / c.local.height;
                        const float margin = 3.f / std::min(c.local.width, c.local.height);
                        if (fx < margin || fy < margin || fx > 1 - margin || fy > 1 - margin) continue;
                        const float tx = c.texels.x + fx * c.texels.width, ty = c.texels.y + fy * c.texels.height;
                        const float ix = std::fmod(tx, float(kBlock)), iy = std::fmod(ty, float(kBlock));
                        if (ix < 3 || iy < 3 || ix > kBlock - 3 || iy > kBlock - 3) continue;
                        const bool clear = c.holes && hole(int(tx), int(ty));
                        const std::uint32_t want =
                            clear ? kClear : mix(patternAt(int(tx), int(ty)), c.tint, c.alpha, kClear);
                        ++probed;
                        if (channelDiff(target.at(px, py), want) > 3 && wrong++ == 0)
                            first = std::to_string(px) + "," + std::to_string(py);
                    }
                EXPECT_GT(probed, 20);
                EXPECT_EQ(wrong, 0) << "of " << probed << " points, first at " << first;
            }
        }
}

TEST(SoftwareRender, SolidQuadsFillTheirRectangleInsideTheClip) {
    SoftwareTarget target;
    ASSERT_NE(target.backend, nullptr) << SDL_GetError();
    Painter painter(*target.backend);
    painter.begin(kW, kH, 0x102030);
    painter.pushClip({0, 0, 360, 1280});
    painter.drawQuad({}, {100, 200, 400, 300}, nullptr, {}, 0x30c060, 1, BlendMode::Normal);
    painter.popClip();
    painter.drawQuad(turned(45, 360, 900), {0, 0, 100, 100}, nullptr, {}, 0xff8000, 0.5f, BlendMode::Normal);
    painter.end();
    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t color;
    } probes[] = {
        {"inside the quad and the clip", 200, 350, 0x30c060},
        {"inside the quad, right of the clip", 420, 350, 0x102030},
        {"left of the quad", 90, 350, 0x102030},
        {"below the quad", 200, 505, 0x102030},
        {"the turned quad's middle, half over the clear colour", 360, 970, mix(0xff8000, 0xffffff, 0.5f, 0x102030)},
    };
    for (const auto& p : probes)
        EXPECT_LE(channelDiff(target.at(p.x, p.y), p.color), 3) << p.what << ": " << std::hex << target.at(p.x, p.y);
}

TEST(SoftwareRender, TheGpuRoadIsTakenOnlyWithARenderNodeAndNoSoftwareGl) {
    testsupport::ScopedTempDir withNode, cardOnly;
    std::filesystem::create_directories(withNode.path() / "by-path");
    std::ofstream(withNode.path() / "card0");
    std::ofstream(withNode.path() / "renderD128");
    std::ofstream(cardOnly.path() / "card0");
    const struct {
        const char* what;
        const char* alwaysSoftware;
        std::filesystem::path dir;
        bool gpu;
    } cases[] = {
        {"a render node", nullptr, withNode.path(), true},
        {"a render node, software GL switched off", "0", withNode.path(), true},
        {"a render node, software GL asked for", "1", withNode.path(), false},
        {"a render node, software GL asked for by word", "true", withNode.path(), false},
        {"a display card without a render node", nullptr, cardOnly.path(), false},
        {"no device folder", nullptr, withNode.path() / "missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlWindow::gpuReachable(c.alwaysSoftware, c.dir), c.gpu) << c.what;
}

// A picture that can read its pixels again is held by its texture alone once drawn: drawn
// twice its size (the copy at that size made from the texture), kept while the picture lives
// though not drawn for long, made again from the source after the renderer lost its
// textures, and freed once the picture is gone.
TEST(SoftwareRender, APictureThatCanBeReadAgainIsHeldByItsTextureAlone) {
    auto tex = atlas(256, 256, false);
    const std::vector<std::uint8_t> original = tex->pixels();
    int reads = 0;
    tex->setSource([&] { return ++reads, original; });
    SoftwareTarget target;
    ASSERT_NE(target.backend, nullptr) << SDL_GetError();
    Painter painter(*target.backend);
    auto frame = [&](bool draw) {
        painter.begin(kW, kH, kClear);
        if (draw) painter.drawQuad({}, {0, 0, 512, 512}, tex.get(), {0, 0, 1, 1}, 0xffffff, 1, BlendMode::Normal);
        painter.end();
    };
    // The middle of every block, twice its size.
    auto wrongPoints = [&] {
        int wrong = 0;
        for (int y = kBlock; y < 512; y += 2 * kBlock)
            for (int x = kBlock; x < 512; x += 2 * kBlock)
                if (channelDiff(target.at(x, y), patternAt(x / 2, y / 2)) > 3) ++wrong;
        return wrong;
    };
    const std::int64_t held = TextureData::tally().bytes;
    for (int n = 1; n <= 3; ++n) {
        frame(true);
        EXPECT_EQ(wrongPoints(), 0) << "frame " << n;
    }
    EXPECT_FALSE(tex->resident());
    EXPECT_EQ(TextureData::tally().bytes, held - 256 * 256 * 4);
    for (int n = 0; n < 700; ++n) frame(false);
    EXPECT_EQ(target.backend->cachedTextures(), 1u) << "the picture's only copy";
    EXPECT_EQ(reads, 0);

    target.backend->texturesLost();
    for (int n = 1; n <= 3; ++n) {
        frame(true);
        EXPECT_EQ(wrongPoints(), 0) << "frame " << n << " after the loss";
    }
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(tex->resident());

    tex.reset();
    frame(false);
    EXPECT_EQ(target.backend->cachedTextures(), 0u);
}

// The copies made at a drawn size keep to their budget by giving up the ones drawn longest
// ago: a screen that follows another gets copies of its own at once, not only once the
// other's have aged out. Nine large copies fill most of the budget; nine a little smaller,
// drawn next, take their place.
TEST(SoftwareRender, CopiesAtADrawnSizeMakeRoomByTheOnesDrawnLongestAgo) {
    const auto tex = atlas(1006, 2934, false);
    SoftwareTarget target;
    ASSERT_NE(target.backend, nullptr) << SDL_GetError();
    Painter painter(*target.backend);
    auto frame = [&](int first, float height) {
        painter.begin(kW, kH, kClear);
        for (int i = first; i < first + 9; ++i) {
            const Rectangle uv{float(20 * i) / 1006, 0, 360.f / 1006, 640.f / 2934};
            painter.drawQuad({}, {0, 0, 720, height}, tex.get(), uv, 0xffffff, 1, BlendMode::Normal);
        }
        painter.end();
    };
    for (int n = 0; n < 2; ++n) frame(0, 1250);
    EXPECT_EQ(target.backend->fittedBytes(), 9 * 720 * 1250 * 4);
    for (int n = 0; n < 3; ++n) frame(9, 1180);
    EXPECT_EQ(target.backend->fittedTextures(), 9u);
    EXPECT_EQ(target.backend->fittedBytes(), 9 * 720 * 1180 * 4);
}
