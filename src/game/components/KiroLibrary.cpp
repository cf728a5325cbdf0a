/*
 * Builds display objects and components from the symbols of one layout document. Sprites, images
 * and clips come straight from the layout library, which works through the factory; the factory in
 * turn refers back to this library and its clip manager. A component takes three steps: an
 * instance from the registry, content from the layout, then the properties stored for the key.
 */
#include "game/components/KiroLibrary.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/components/ComponentConfig.h"
#include "game/components/IKiroComponent.h"
#include "game/components/KiroSprite.h"

namespace game {

// Members initialize in declaration order, so the clip rate is read from the document before
// layout_ moves it away. A rate of 29.97 gives 30, and no document gives 24. Without a registry or
// a live root the clip manager starts with no container and gets no frames until restart is given
// one.
KiroLibrary::KiroLibrary(std::shared_ptr<const rt::LayoutDocument> document, rt::LayoutLibrary::TextureSource textures,
                         const ComponentConfig* components)
    : components_(components),
      clips_(std::int32_t(std::lround(document ? document->fps() : 24)),
             components ? components->services().root.lock() : nullptr),
      factory_(*this, clips_),
      layout_(std::move(document), std::move(textures), &factory_),
      missReporter_(std::make_shared<const std::function<void(const std::string&, const std::string&)>>(
          [this](const std::string& symbol, const std::string& what) { layout_.report(symbol, what); })) {}

// Runs before the members are destroyed, so frame handling has ended and no clip can be added
// while the layout and factory go.
KiroLibrary::~KiroLibrary() { clips_.dispose(); }

std::shared_ptr<KiroSprite> KiroLibrary::buildSprite(const std::string& name) {
    auto s = std::dynamic_pointer_cast<KiroSprite>(layout_.buildSprite(name));
    return s ? s : std::make_shared<KiroSprite>(name);
}

std::shared_ptr<rt::Image> KiroLibrary::buildImage(const std::string& name) { return layout_.buildImage(name); }

std::shared_ptr<rt::LayoutMovieClip> KiroLibrary::buildMovieClip(const std::string& name) {
    return layout_.buildMovieClip(name);
}

std::shared_ptr<IKiroComponent> KiroLibrary::buildComponent(const std::string& key) {
    const ComponentClass* cls = ComponentConfig::getComponentClass(key);
    auto component = cls && components_ ? components_->create(*cls) : nullptr;
    if (!component) {
        layout_.report(key, cls ? "class " + std::string(cls->className) + " is not available"
                                : std::string("no component class for the key"));
        return nullptr;
    }
    auto content = std::dynamic_pointer_cast<KiroSprite>(layout_.buildComponentContent(key));
    if (!content) return nullptr;
    // Content goes in before the properties: MaskClip, for one, sets its value to the maximum here
    // and would overwrite a value applied earlier.
    component->initialization(content, *this);
    // What the file gives every instance of the key.
    if (const auto* s = layout_.document().symbol(key); s && !s->properties.empty()) {
        EditableProperties values;
        for (auto it = s->properties.begin(); it != s->properties.end(); ++it) values[it.key()] = it.value();
        component->setEditableProperties(values);
    }
    return component;
}

}  // namespace game
