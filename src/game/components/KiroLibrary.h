#pragma once
#include <memory>
#include <string>

#include "game/components/KiroFactory.h"
#include "game/components/KiroUpdateManager.h"
#include "runtime/layout/LayoutImage.h"
#include "runtime/layout/LayoutLibrary.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

class IKiroComponent;
class KiroSprite;

// A layout library as the game uses it (what an asset manager's getKiro gives): builds
// KiroSprites, images, clips and components from one layout file's symbols, and owns
// the update manager that moves its clips on. The clip rate is the file's "fps".
class KiroLibrary {
public:
    // The layout package starts once with the game's root object, whose frames drive
    // every library's clips.
    static void init(std::shared_ptr<rt::DisplayObjectContainer> root) { root_ = std::move(root); }
    static std::shared_ptr<rt::DisplayObjectContainer> root() { return root_.lock(); }

    KiroLibrary(std::shared_ptr<const rt::LayoutDocument> document, rt::LayoutLibrary::TextureSource textures);
    ~KiroLibrary();
    KiroLibrary(const KiroLibrary&) = delete;
    KiroLibrary& operator=(const KiroLibrary&) = delete;

    // Each gives a new object, never null (a placeholder when the symbol is missing).
    std::shared_ptr<KiroSprite> buildSprite(const std::string& name);
    std::shared_ptr<rt::Image> buildImage(const std::string& name);
    std::shared_ptr<rt::LayoutMovieClip> buildMovieClip(const std::string& name);
    // A component made from its key's symbol, or null when its class is not available.
    std::shared_ptr<IKiroComponent> buildComponent(const std::string& key);

    const std::string& fileName() const { return layout_.fileName(); }
    bool hasSymbol(const std::string& name) const { return layout_.hasSymbol(name); }
    KiroUpdateManager& updateManager() { return clips_; }
    rt::LayoutLibrary& layout() { return layout_; }

private:
    static inline std::weak_ptr<rt::DisplayObjectContainer> root_;
    KiroUpdateManager clips_;
    KiroFactory factory_;
    rt::LayoutLibrary layout_;
};

}  // namespace game
