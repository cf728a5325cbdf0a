#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

// One base picture: the unit a GPU backend uploads as one texture and batches by.
// Pixels are RGBA8 with straight alpha, rows top to bottom. `version` grows whenever the
// pixels change (glyph pages fill up over time), so a backend knows to upload again.
// Pixels changed where an image already shows them are not seen by its stage: whoever
// changes them calls markChanged() on the image (glyph pages only grow into unused room).
//
// A picture decoded from a file or from bytes held elsewhere can name where its pixels come
// from (setSource). A backend whose texture holds them then lets the picture drop its own
// copy (releasePixels), so an atlas is held once; whoever asks for the pixels later gets
// them again from the source. Changing the pixels forgets the source.
class TextureData : public std::enable_shared_from_this<TextureData> {
public:
    // The picture's RGBA again, width * height * 4 bytes; empty when it cannot be had.
    using Source = std::function<std::vector<std::uint8_t>()>;

    TextureData(int width, int height);
    TextureData(int width, int height, std::vector<std::uint8_t> rgba);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }
    // Reads the source again when the pixels were released (logged on "Wrong" and
    // transparent when it fails).
    const std::vector<std::uint8_t>& pixels() const {
        if (!resident_) restore();
        return pixels_;
    }
    std::vector<std::uint8_t>& mutablePixels();
    // RGBA of one pixel, or transparent outside.
    std::uint32_t pixel(int x, int y) const;
    bool smoothing = true;

    void setSource(Source source) { source_ = std::move(source); }
    bool hasSource() const { return bool(source_); }
    // Drops the pixels held here when a source can give them again; true when they are gone.
    bool releasePixels();
    bool resident() const { return resident_; }

    // Every picture of the process: how many, how many hold their pixels, and the bytes held.
    struct Tally {
        std::int64_t pictures = 0, resident = 0, bytes = 0;
    };
    static Tally tally();

private:
    void hold(bool held) const;
    void restore() const;
    int width_, height_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
    mutable std::vector<std::uint8_t> pixels_;
    mutable bool resident_ = true;
    Source source_;
};

}  // namespace rt
