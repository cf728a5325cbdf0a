#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/controls/Control.h"
#include "runtime/display/Image.h"

namespace rt {

// Shows a picture given as a texture, a file path or encoded bytes (PNG and the other
// formats the image codec reads). Paths and bytes are decoded on the loader's next frame
// on the stage, never inside the call that sets them; then complete (or error) fires.
// With an explicit size the picture is fitted into it keeping its aspect ratio;
// without one the loader takes the picture's size.
class ImageLoader : public Control {
public:
    // Other kinds of source (web addresses): the app may install a fetcher that calls
    // `done` with the bytes later, or with nothing on failure.
    using Fetcher = std::function<void(const std::string& source,
                                       std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done)>;

    ImageLoader();
    ~ImageLoader() override;

    void setSource(Texture texture);
    void setSource(std::string pathOrAddress);
    void setSourceBytes(std::vector<std::uint8_t> bytes);
    void clearSource();
    const std::string& sourcePath() const { return path_; }
    const Texture& texture() const { return texture_; }
    bool isLoaded() const { return texture_.valid(); }
    void setFetcher(Fetcher f) { fetcher_ = std::move(f); }

    bool maintainAspectRatio() const { return keepAspect_; }
    void setMaintainAspectRatio(bool v) {
        keepAspect_ = v;
        invalidate();
    }

    // The tint of the picture (0xFFFFFF: as it is).
    void setColor(std::uint32_t c) { image_->setColor(c); }
    std::uint32_t color() const { return image_->color(); }

    Signal<>& onComplete() { return complete_; }
    Signal<const std::string&>& onError() { return error_; }

protected:
    void draw() override;

private:
    void show(std::shared_ptr<TextureData> data, const std::string& source);
    void schedule();
    void load();
    Connection frameConn_;
    std::shared_ptr<Image> image_;
    Texture texture_;
    std::string path_;
    std::vector<std::uint8_t> bytes_;
    enum class Pending { None, Path, Bytes } pending_ = Pending::None;
    std::uint64_t generation_ = 0;
    bool keepAspect_ = true;
    Fetcher fetcher_;
    std::shared_ptr<bool> alive_;
    Signal<> complete_;
    Signal<const std::string&> error_;
};

}  // namespace rt
