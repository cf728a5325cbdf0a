/*
 * Default hooks for a layout build: symbols become bare LayoutSprites, and a component's finished
 * content is handed straight to its parent.
 */
#include "runtime/layout/LayoutFactory.h"

#include "runtime/layout/LayoutSprite.h"

namespace rt {

std::shared_ptr<Sprite> LayoutFactory::makeSprite(const std::string& symbol) {
    return std::make_shared<LayoutSprite>(symbol);
}

void LayoutFactory::placeComponent(Sprite& parent, const LayoutDocument::Child&, std::shared_ptr<Sprite> content,
                                   LayoutLibrary&) {
    parent.addChild(std::move(content));
}

}  // namespace rt
