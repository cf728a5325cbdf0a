#pragma once
#include <memory>

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

// The native loading bar, shown on the native stage until the first load is in.
// Geometry, with W and H the screen size in pixels, set when added to the stage:
// `back` stretched to W by H; sx = H / 1280; `loadingbg` scaled by sx, centred, its top
// at 747/1280 of H; `jdt` at loadingbg's position + (51 sx, 21 sx), scaled vertically by
// sx, horizontally by value * sx.
class Loading : public rt::Sprite {
public:
    // Sizes of the three built-in pictures, in design pixels.
    static constexpr int kBackWidth = 8, kBackHeight = 128;
    static constexpr int kFrameWidth = 620, kFrameHeight = 80;
    static constexpr int kFillWidth = 518, kFillHeight = 38;
    static constexpr std::uint32_t kFrameBorderColor = 0xc8a060, kFrameInsideColor = 0x302018, kFillColor = 0x40d040;
    static constexpr int kFrameBorder = 4;

    Loading();

    void setValue(double ratio);
    double value() const { return value_; }
    bool isLoadedOK() const { return isLoadedOK_; }
    double sx() const { return sx_; }

    rt::Image& back() const { return *back_; }
    rt::Image& loadingbg() const { return *loadingbg_; }
    rt::Image& jdt() const { return *jdt_; }

private:
    void layout();
    std::shared_ptr<rt::Image> back_, loadingbg_, jdt_;
    double sx_ = 1;
    double value_ = 0;
    bool isLoadedOK_ = false;
    rt::ConnectionBag connections_;
};

}  // namespace game
