#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/components/KiroFactory.h"
#include "game/components/KiroUpdateManager.h"
#include "runtime/layout/LayoutImage.h"
#include "runtime/layout/LayoutLibrary.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

class ComponentConfig;
class IKiroComponent;
class KiroSprite;

// A layout library as the game uses it (what an asset manager's getKiro gives): builds
// KiroSprites, images, clips and components from one layout file's symbols, and owns
// the update manager that moves its clips on. The clip rate is the file's "fps".
// Component instances come from the given registry (none: every component is reported
// and its content stands in); its services' root drives the clips.
class KiroLibrary {
public:
    // `components` must outlive the library.
    KiroLibrary(std::shared_ptr<const rt::LayoutDocument> document, rt::LayoutLibrary::TextureSource textures,
                const ComponentConfig* components = nullptr);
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
    const ComponentConfig* components() const { return components_; }
    // Where its sprites report lookups that miss (see KiroSprite); lives as long as the library.
    std::weak_ptr<const std::function<void(const std::string&, const std::string&)>> missReporter() const {
        return missReporter_;
    }

private:
    const ComponentConfig* components_;
    KiroUpdateManager clips_;
    KiroFactory factory_;
    rt::LayoutLibrary layout_;
    std::shared_ptr<const std::function<void(const std::string&, const std::string&)>> missReporter_;
};

}  // namespace game
