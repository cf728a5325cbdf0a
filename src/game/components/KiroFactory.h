#pragma once
#include <memory>
#include <string>

#include "runtime/layout/LayoutFactory.h"

namespace game {

class KiroLibrary;
class KiroUpdateManager;

// The layout builder's game side: symbols become KiroSprites, component instances the
// classes of ComponentConfig, and clips join the library's update manager.
class KiroFactory : public rt::LayoutFactory {
public:
    KiroFactory(KiroLibrary& library, KiroUpdateManager& clips) : library_(library), clips_(clips) {}

    std::shared_ptr<rt::Sprite> makeSprite(const std::string& symbol) override;
    void placeComponent(rt::Sprite& parent, const rt::LayoutDocument::Child& child, std::shared_ptr<rt::Sprite> content,
                        rt::LayoutLibrary& layout) override;
    void clipBuilt(const std::shared_ptr<rt::LayoutMovieClip>& clip) override;

private:
    KiroLibrary& library_;
    KiroUpdateManager& clips_;
};

}  // namespace game
