#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"
#include "runtime/layout/LayoutDocument.h"
#include "runtime/layout/LayoutFactory.h"

namespace rt {

class Image;
class LayoutMovieClip;

// Builds display objects from the symbols of one layout file. Whatever is missing (a
// symbol, a texture, a child of the wrong type, a reference cycle) is logged once on
// "layout", naming the file and the symbol, and a placeholder stands in: a magenta
// image of the child's size, an empty sprite, a one-frame clip. Building never throws.
class LayoutLibrary {
public:
    using TextureSource = std::function<Texture(const std::string&)>;

    static constexpr int kMaxDepth = 32;
    // Objects one build may make; a file that multiplies beyond it is cut off.
    static constexpr int kMaxObjects = 20000;

    // `factory` must outlive the library; null uses the plain LayoutFactory.
    LayoutLibrary(std::shared_ptr<const LayoutDocument> document, TextureSource textures,
                  LayoutFactory* factory = nullptr);

    const LayoutDocument& document() const { return *doc_; }
    const std::string& fileName() const { return doc_->fileName(); }
    bool hasSymbol(const std::string& name) const { return doc_->symbol(name) != nullptr; }

    // Each returns a new object, never null. An image symbol with a "scale9" grid builds a
    // LayoutScale9Image, any other a LayoutImage.
    std::shared_ptr<Sprite> buildSprite(const std::string& name);
    std::shared_ptr<Image> buildImage(const std::string& name);
    std::shared_ptr<LayoutMovieClip> buildMovieClip(const std::string& name);
    // A component's content sprite, children built; placing the component is the caller's.
    std::shared_ptr<Sprite> buildComponentContent(const std::string& key);

    // Logs a build-time problem once per text.
    void report(const std::string& symbol, const std::string& what);
    LayoutFactory& factory() { return *factory_; }

    // The picture of everything missing.
    static Texture placeholderTexture();

private:
    struct Build {
        std::vector<std::string> stack;
        int objects = 0;
        bool cutOff = false;
    };
    std::shared_ptr<Sprite> sprite(const std::string& name, LayoutDocument::Kind kind, Build& b);
    std::shared_ptr<Image> image(const std::string& name, Build& b);
    std::shared_ptr<LayoutMovieClip> clip(const std::string& name, Build& b);
    void addChildren(Sprite& parent, const LayoutDocument::Symbol& s, Build& b);
    DisplayObjectPtr child(Sprite& parent, const LayoutDocument::Symbol& owner, const LayoutDocument::Child& c, Build& b);
    Texture texture(const std::string& symbol, const std::string& name);
    // Counts one object against the build's budget.
    bool count(const std::string& name, Build& b);
    // count, and refuses a symbol already being built or too deep.
    bool enter(const std::string& name, Build& b);

    std::shared_ptr<const LayoutDocument> doc_;
    TextureSource textures_;
    LayoutFactory plain_;
    LayoutFactory* factory_;
    std::set<std::string> reported_;
};

}  // namespace rt
