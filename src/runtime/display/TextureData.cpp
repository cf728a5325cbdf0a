#include "runtime/display/TextureData.h"

#include <algorithm>

namespace rt {

namespace {
std::uint64_t nextId() {
    static std::uint64_t next = 1;  // one thread
    return next++;
}
}  // namespace

TextureData::TextureData(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextId()),
      pixels_(std::size_t(width_) * height_ * 4, 0) {}

TextureData::TextureData(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextId()), pixels_(std::move(rgba)) {
    pixels_.resize(std::size_t(width_) * height_ * 4, 0);
}

std::uint32_t TextureData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace rt
