#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace game {

// Little-endian body writer. A field that cannot be written (a text wider than its
// field) marks the writer failed and names the field, so the caller sends nothing.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void u8(std::uint8_t v) { out_.push_back(v); }
    void u16(std::uint16_t v) {
        const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
        out_.insert(out_.end(), b, b + 2);
    }
    void u32(std::uint32_t v) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        out_.insert(out_.end(), b, b + 4);
    }
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }
    void zeros(std::size_t n) { out_.resize(out_.size() + n, 0); }

    bool ok() const { return failedField_ == nullptr; }
    const char* failedField() const { return failedField_; }
    void fail(const char* field) {
        if (!failedField_) failedField_ = field;
    }
    std::size_t size() const { return out_.size(); }

private:
    std::vector<std::uint8_t>& out_;
    const char* failedField_ = nullptr;
};

}  // namespace game
