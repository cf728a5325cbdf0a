#pragma once
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/layout/LayoutDocument.h"

namespace rt {

class LayoutLibrary;
class LayoutMovieClip;

// What a layout library asks of the code using it: the sprite type it builds, what a
// component instance becomes, and who drives its clips. This base builds plain layout
// sprites and places a component's content as it is (no component classes).
class LayoutFactory {
public:
    virtual ~LayoutFactory() = default;
    // An empty sprite for a sprite symbol, or for a component's content (`symbol` is then
    // the component key). It must be a LayoutPlaced so its placement can be recorded.
    virtual std::shared_ptr<Sprite> makeSprite(const std::string& symbol);
    // A component instance `child` of `parent`, made from its built `content` (placed
    // already: name, position, `data`). The base adds the content itself.
    virtual void placeComponent(Sprite& parent, const LayoutDocument::Child& child, std::shared_ptr<Sprite> content,
                                LayoutLibrary& library);
    // Every clip the library builds.
    virtual void clipBuilt(const std::shared_ptr<LayoutMovieClip>& clip) { (void)clip; }
};

}  // namespace rt
