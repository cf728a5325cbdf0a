/*
 * Holds RGBA pixels that can be dropped and read again from a source, and keeps a running tally of
 * pictures and resident bytes. Each change of residency goes through hold() once, which keeps the
 * tally balanced.
 */
#include "runtime/display/TextureData.h"

#include <algorithm>
#include <string>

#include "runtime/log/Log.h"

namespace rt {

namespace {
std::uint64_t nextId() {
    static std::uint64_t next = 1;  // one thread
    return next++;
}
TextureData::Tally& counts() {
    static TextureData::Tally t;  // one thread
    return t;
}
// Widened before multiplying: 40000 x 40000 x 4 is 6.4 billion, beyond 32 bits.
std::int64_t bytesOf(int w, int h) { return std::int64_t(w) * h * 4; }
}  // namespace

TextureData::TextureData(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextId()),
      pixels_(std::size_t(width_) * height_ * 4, 0) {
    ++counts().pictures;
    hold(true);
}

TextureData::TextureData(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), id_(nextId()), pixels_(std::move(rgba)) {
    // A short buffer is padded with zeros and a long one cut, so the size matches the dimensions.
    pixels_.resize(std::size_t(width_) * height_ * 4, 0);
    ++counts().pictures;
    hold(true);
}

TextureData::~TextureData() {
    // Released pixels were already taken off the tally.
    if (resident_) hold(false);
    --counts().pictures;
}

void TextureData::hold(bool held) const {
    const int sign = held ? 1 : -1;
    counts().resident += sign;
    counts().bytes += sign * bytesOf(width_, height_);
}

TextureData::Tally TextureData::tally() { return counts(); }

void TextureData::restore() const {
    pixels_ = source_();
    const std::size_t size = std::size_t(bytesOf(width_, height_));
    if (pixels_.size() != size) {
        log("Wrong", "picture " + std::to_string(id_) + " cannot be read again", kWrongPriority);
        // Blank pixels of the right size keep the indexing in pixel() within bounds.
        pixels_.assign(size, 0);
    }
    resident_ = true;
    hold(true);
}

std::vector<std::uint8_t>& TextureData::mutablePixels() {
    pixels();
    // From here on releasePixels() refuses, as the edits could not be read back.
    source_ = nullptr;  // the source no longer gives these pixels
    ++version_;
    return pixels_;
}

bool TextureData::releasePixels() {
    if (!resident_) return true;
    if (!source_) return false;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
    resident_ = false;
    hold(false);
    return true;
}

std::uint32_t TextureData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* p = &pixels()[(std::size_t(y) * width_ + x) * 4];
    // Red ends up in the top byte: 255, 128, 0, 255 gives 0xFF8000FF.
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace rt
