#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace game {

// Bounded little-endian body reader. Reading past the end never touches memory beyond
// the body: it marks the reader failed and yields zeros, and every later read fails too.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}

    std::size_t left() const { return left_; }
    bool ok() const { return ok_; }
    void fail() {
        ok_ = false;
        left_ = 0;
    }
    bool need(std::size_t n) {
        if (!ok_ || left_ < n) {
            fail();
            return false;
        }
        return true;
    }

    std::uint8_t u8() {
        if (!need(1)) return 0;
        --left_;
        return *p_++;
    }
    std::uint16_t u16() {
        if (!need(2)) return 0;
        const std::uint16_t v = static_cast<std::uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        left_ -= 2;
        return v;
    }
    std::uint32_t u32() {
        if (!need(4)) return 0;
        const std::uint32_t v = static_cast<std::uint32_t>(p_[0]) | (static_cast<std::uint32_t>(p_[1]) << 8) |
                                (static_cast<std::uint32_t>(p_[2]) << 16) | (static_cast<std::uint32_t>(p_[3]) << 24);
        p_ += 4;
        left_ -= 4;
        return v;
    }
    // A fixed-width text: `width` bytes are consumed; the text ends at the first zero byte.
    void text(std::size_t width, std::string& out) {
        if (!need(width)) {
            out.clear();
            return;
        }
        const void* z = std::memchr(p_, 0, width);
        const std::size_t n = z ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(z) - p_) : width;
        out.assign(reinterpret_cast<const char*>(p_), n);
        p_ += width;
        left_ -= width;
    }

private:
    const std::uint8_t* p_;
    std::size_t left_;
    bool ok_ = true;
};

}  // namespace game
