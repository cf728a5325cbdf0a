#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rt {

// A slice of a shared byte buffer: a loose file's bytes, or one entry of a packed file
// without copying it out of the pack.
class AssetBytes {
public:
    AssetBytes() = default;
    explicit AssetBytes(std::vector<std::uint8_t> bytes)
        : buffer_(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))), size_(buffer_->size()) {}
    AssetBytes(std::shared_ptr<const std::vector<std::uint8_t>> buffer, std::size_t offset, std::size_t size)
        : buffer_(std::move(buffer)), offset_(offset), size_(size) {}

    std::span<const std::uint8_t> span() const {
        return buffer_ ? std::span<const std::uint8_t>(buffer_->data() + offset_, size_) : std::span<const std::uint8_t>{};
    }
    std::vector<std::uint8_t> copy() const {
        auto s = span();
        return {s.begin(), s.end()};
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    std::shared_ptr<const std::vector<std::uint8_t>> buffer_;
    std::size_t offset_ = 0, size_ = 0;
};

}  // namespace rt
