#pragma once
#include <memory>
#include <string>

#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace rt {
class AssetManager;
class TweenManager;
}  // namespace rt

namespace game {

// A tile's sprite: one centred image showing the texture of its kind.
class QuadView : public rt::Sprite {
public:
    QuadView(rt::AssetManager* assets, rt::TweenManager* tweens);

    // Shows the texture of that name (none for an empty name), making the image on first use.
    void changeColor(const std::string& name);
    // The grey texture for 0.5 s times the time scale, then the kind's again.
    void setGray();
    const std::string& textureName() const { return name_; }
    rt::Image* image() const { return image_.get(); }

private:
    void show(const std::string& texture);

    rt::AssetManager* assets_;
    rt::TweenManager* tweens_;
    std::shared_ptr<rt::Image> image_;
    std::string name_;
    std::string shown_;
};

}  // namespace game
