#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// One base picture: the unit a GPU backend uploads as one texture and batches by.
// Pixels are RGBA8 with straight alpha, rows top to bottom. `version` grows whenever the
// pixels change (glyph pages fill up over time), so a backend knows to upload again.
// Pixels changed where an image already shows them are not seen by its stage: whoever
// changes them calls markChanged() on the image (glyph pages only grow into unused room).
class TextureData {
public:
    TextureData(int width, int height);
    TextureData(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& mutablePixels() {
        ++version_;
        return pixels_;
    }
    // RGBA of one pixel, or transparent outside.
    std::uint32_t pixel(int x, int y) const;
    bool smoothing = true;

private:
    int width_, height_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace rt
