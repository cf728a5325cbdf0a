/*
 * Supplies the layout builder with game objects. Symbols become KiroSprites that carry their
 * children's placement data, component instances are created through the registry and initialized
 * from their built content, and finished clips go to the update manager. placeComponent works in a
 * fixed order: initialize, name, register with the owner, place, then apply the layout's
 * properties. Problems are reported to the layout library instead of stopping the build.
 */
#include "game/components/KiroFactory.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "game/components/ComponentConfig.h"
#include "game/components/IKiroComponent.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/components/KiroUpdateManager.h"
#include "runtime/layout/LayoutLibrary.h"

namespace game {

std::shared_ptr<rt::Sprite> KiroFactory::makeSprite(const std::string& symbol) {
    auto sprite = std::make_shared<KiroSprite>(symbol);
    sprite->setMissReporter(library_.missReporter());
    // An unknown symbol still gives a sprite, with spriteData left empty.
    if (const auto* s = library_.layout().document().symbol(symbol))
        for (const auto& c : s->children) sprite->spriteData.push_back(c.info);
    return sprite;
}

void KiroFactory::placeComponent(rt::Sprite& parent, const rt::LayoutDocument::Child& child,
                                 std::shared_ptr<rt::Sprite> content, rt::LayoutLibrary& layout) {
    auto* owner = dynamic_cast<KiroSprite*>(&parent);
    const std::string ownerName = owner ? owner->spriteName : std::string();
    auto kiroContent = std::dynamic_pointer_cast<KiroSprite>(content);
    const ComponentClass* cls = ComponentConfig::getComponentClass(child.symbol);
    const ComponentConfig* registry = library_.components();
    std::shared_ptr<IKiroComponent> component = cls && registry ? registry->create(*cls) : nullptr;
    // Also taken when there is no registry, when the content is no KiroSprite, or when the parent
    // is none; in the last case the report carries an empty owner name.
    if (!component || !kiroContent || !owner) {
        // Until the class exists the content stands in, so the layout still shows.
        layout.report(ownerName, "component \"" + child.info.name + "\" (" + child.symbol + "): " +
                                     (cls ? "class " + std::string(cls->className) + " is not available"
                                          : std::string("no component class for the key")));
        parent.addChild(std::move(content));
        return;
    }
    component->initialization(kiroContent, library_);
    // Named before addComponent, so the owner already sees the instance name when it registers the
    // component.
    component->setName(child.info.name);
    try {
        owner->addComponent(component);
    } catch (const std::exception& e) {
        layout.report(ownerName, "component \"" + child.info.name + "\": " + e.what());
        // A component the owner refuses is neither displayed nor given its properties.
        return;
    }
    // Components that are not display objects, such as FendraStateWithToggleValueSelector, skip
    // this block and are just registered with the owner.
    if (auto display = std::dynamic_pointer_cast<rt::DisplayObject>(component)) {
        // The layout places the instance by its origin; a component that moved itself in
        // initialization (a button stands by its centre) keeps that offset, scaled.
        const float ownX = display->x(), ownY = display->y();
        display->setScaleX(float(child.info.scaleX));
        display->setScaleY(float(child.info.scaleY));
        // The scale has to be set by now, as it is read back here. An instance at x 200 with
        // scaleX 0.5, whose component moved itself to -50, lands at 200 - 25 = 175.
        display->setPosition(float(child.info.x) + ownX * display->scaleX(),
                             float(child.info.y) + ownY * display->scaleY());
        if (auto* placed = dynamic_cast<rt::LayoutPlaced*>(display.get())) placed->data = child.info;
        parent.addChild(display);
    }
    // Comes last, so layout values override the defaults set in initialization, such as a progress
    // bar's 0.5.
    if (child.properties.is_object() && !child.properties.empty()) {
        EditableProperties values;
        for (auto it = child.properties.begin(); it != child.properties.end(); ++it) values[it.key()] = it.value();
        component->setEditableProperties(values);
    }
}

void KiroFactory::clipBuilt(const std::shared_ptr<rt::LayoutMovieClip>& clip) { clips_.addClip(clip); }

}  // namespace game
