/*
 * Draws a progress bar from three pictures painted in memory, so it needs no asset to be loaded
 * first. The constructor stacks background, frame and fill; layout sizes them once a stage is
 * known, and setValue stretches the fill. Both share sx_ and value_, so progress reported before
 * the bar is on stage is kept and applied again by layout.
 */
#include "game/shell/Loading.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace game {

namespace {

// Writes one RGBA pixel into a row-major buffer. Nothing checks the range: x and y must lie inside
// the picture.
void put(std::vector<std::uint8_t>& px, int w, int x, int y, std::uint32_t rgb, std::uint8_t a = 255) {
    auto* p = &px[(std::size_t(y) * w + x) * 4];
    p[0] = std::uint8_t(rgb >> 16), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb), p[3] = a;
}

// The three pictures ship inside the module: drawn here rather than read from files.
rt::Texture backPicture() {
    const int w = Loading::kBackWidth, h = Loading::kBackHeight;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Night blue at the top to near black at the bottom.
        auto mix = [&](int top, int bottom) { return std::uint32_t(top + (bottom - top) * y / (h - 1)); };
        // Dividing by h - 1 lets the last row reach the bottom colour exactly. Blue runs from 92
        // to 24: at y = 64 it is 92 - 68 * 64 / 127 = 58.
        std::uint32_t c = (mix(0x24, 0x08) << 16) | (mix(0x34, 0x0c) << 8) | mix(0x5c, 0x18);
        for (int x = 0; x < w; ++x) put(px, w, x, y, c);
    }
    return rt::Texture(std::make_shared<rt::TextureData>(w, h, std::move(px)));
}

rt::Texture framePicture() {
    const int w = Loading::kFrameWidth, h = Loading::kFrameHeight, b = Loading::kFrameBorder;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool border = x < b || y < b || x >= w - b || y >= h - b;
            put(px, w, x, y, border ? Loading::kFrameBorderColor : Loading::kFrameInsideColor);
        }
    return rt::Texture(std::make_shared<rt::TextureData>(w, h, std::move(px)));
}

rt::Texture fillPicture() {
    const int w = Loading::kFillWidth, h = Loading::kFillHeight;
    std::vector<std::uint8_t> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(px, w, x, y, Loading::kFillColor);
    return rt::Texture(std::make_shared<rt::TextureData>(w, h, std::move(px)));
}

}  // namespace

Loading::Loading()
    : back_(std::make_shared<rt::Image>(backPicture())),
      loadingbg_(std::make_shared<rt::Image>(framePicture())),
      jdt_(std::make_shared<rt::Image>(fillPicture())) {
    addChild(back_);
    addChild(loadingbg_);
    addChild(jdt_);  // above the frame
    // Zero width hides the fill until there is progress.
    jdt_->setScaleX(0);
    connections_ += onAddedToStage().add([this] { layout(); });
}

void Loading::layout() {
    rt::Stage* s = stage();
    if (!s) return;
    const double W = s->stageWidth(), H = s->stageHeight();
    back_->setScaleX(float(W / kBackWidth));
    back_->setScaleY(float(H / kBackHeight));
    // Height alone sets the scale. A 1080x1920 stage gives 1.5, so the frame is 930 wide with its
    // left edge at 75.
    sx_ = H / 1280.0;
    loadingbg_->setScale(float(sx_));
    loadingbg_->setX(float((W - kFrameWidth * sx_) / 2));
    loadingbg_->setY(float(747.0 / 1280.0 * H));
    jdt_->setScaleY(float(sx_));
    // The offsets centre the fill in the frame: 51 + 518 + 51 = 620 across and 21 + 38 + 21 = 80
    // down.
    jdt_->setX(float(loadingbg_->x() + 51 * sx_));
    jdt_->setY(float(loadingbg_->y() + 21 * sx_));
    // The fill's width depends on sx_, which has just changed.
    setValue(value_);
}

void Loading::setValue(double ratio) {
    value_ = ratio;
    // Caps the bar at full width. The loaded flag is not cleared here if a lower ratio follows.
    if (ratio >= 1) {
        jdt_->setScaleX(float(sx_));
        isLoadedOK_ = true;
        return;
    }
    jdt_->setScaleX(float(std::max(0.0, ratio) * sx_));
}

}  // namespace game
