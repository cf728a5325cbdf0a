/*
 * Loads a picture from a texture, a path, an address or encoded bytes and fits it into the
 * control. A texture is shown at once. A path or bytes are only noted as pending, and the next
 * enter-frame event runs load, which decodes them and passes the result to show. Each new source
 * raises the generation count, so a fetch answered late for an earlier source is dropped.
 */
#include "runtime/controls/ImageLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "runtime/log/Log.h"
#include "runtime/render/ImageCodec.h"

namespace rt {

ImageLoader::ImageLoader() : image_(std::make_shared<Image>(Texture{})), alive_(std::make_shared<bool>(true)) {
    image_->setTouchable(false);
    image_->setVisible(false);
    addChild(image_);
}

ImageLoader::~ImageLoader() { *alive_ = false; }

// Dispatches neither complete nor error. Raising the generation and clearing pending_ cancels any
// load or fetch still under way, which is also how clearSource works.
void ImageLoader::setSource(Texture texture) {
    ++generation_;
    pending_ = Pending::None;
    frameConn_.disconnect();
    path_.clear();
    texture_ = std::move(texture);
    image_->setTexture(texture_);
    image_->setVisible(texture_.valid());
    invalidate();
}

void ImageLoader::setSource(std::string pathOrAddress) {
    ++generation_;
    texture_ = {};
    image_->setVisible(false);
    path_ = std::move(pathOrAddress);
    pending_ = path_.empty() ? Pending::None : Pending::Path;
    schedule();
    invalidate();
}

void ImageLoader::setSourceBytes(std::vector<std::uint8_t> bytes) {
    ++generation_;
    texture_ = {};
    image_->setVisible(false);
    path_.clear();
    bytes_ = std::move(bytes);
    pending_ = Pending::Bytes;
    schedule();
    invalidate();
}

void ImageLoader::schedule() {
    if (pending_ == Pending::None) return;
    // load reads pending_ when the frame comes, so of several sources set before it only the last
    // is loaded.
    frameConn_ = onEnterFrame().add([this](std::int64_t) { load(); });
}

void ImageLoader::clearSource() { setSource(Texture{}); }

void ImageLoader::show(std::shared_ptr<TextureData> data, const std::string& source) {
    // The setters have already hidden the old picture, so a failure leaves the loader empty.
    if (!data) {
        error_.dispatch(source);
        return;
    }
    texture_ = Texture(std::move(data));
    image_->setTexture(texture_);
    image_->setVisible(true);
    invalidate();
    complete_.dispatch();
}

void ImageLoader::load() {
    frameConn_.disconnect();
    if (pending_ == Pending::Bytes) {
        pending_ = Pending::None;
        // Taken out of the member first, because a complete or error handler may set new bytes
        // while show is running.
        auto bytes = std::move(bytes_);
        bytes_.clear();
        show(ImageCodec::decode(bytes, "image loader bytes"), "bytes");
    } else if (pending_ == Pending::Path) {
        pending_ = Pending::None;
        const bool remote = path_.find("://") != std::string::npos;
        if (remote) {
            if (!fetcher_) {
                log("Wrong", "image loader: no fetcher for " + path_, 5);
                error_.dispatch(path_);
            } else {
                const auto gen = generation_;
                std::weak_ptr<bool> alive = alive_;
                std::string source = path_;
                fetcher_(source, [this, gen, alive, source](std::shared_ptr<std::vector<std::uint8_t>> bytes) {
                    // The weak pointer is tested first, since generation_ can be read only while
                    // the loader exists. A fetch begun at generation 3 is ignored once another
                    // source has made it 4.
                    if (alive.expired() || gen != generation_) return;  // replaced or gone
                    show(bytes ? ImageCodec::decode(*bytes, source) : nullptr, source);
                });
            }
        } else {
            std::ifstream in(path_, std::ios::binary);
            if (!in) {
                log("Wrong", "image loader: cannot read " + path_, 5);
                error_.dispatch(path_);
            } else {
                std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                show(ImageCodec::decode(bytes, path_), path_);
            }
        }
    }
}

void ImageLoader::draw() {
    const float tw = texture_.valid() ? texture_.width() : 0, th = texture_.valid() ? texture_.height() : 0;
    setActualSize(tw, th);
    if (!texture_.valid()) return;
    const float w = explicitWidth() ? *explicitWidth() : tw, h = explicitHeight() ? *explicitHeight() : th;
    float iw = w, ih = h;
    if (keepAspect_ && tw > 0 && th > 0) {
        // The smaller ratio makes both sides fit. A 200x100 picture in a 100x100 box gets k =
        // min(0.5, 1) = 0.5, so it is 100x50 and sits at (0, 25).
        const float k = std::min(w / tw, h / th);
        iw = tw * k, ih = th * k;
    }
    image_->setSize(iw, ih);
    image_->setPosition((w - iw) / 2, (h - ih) / 2);
}

}  // namespace rt
