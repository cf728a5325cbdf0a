#pragma once
#include "game/components/ComponentConfig.h"
#include "game/components/IKiroComponent.h"
#include "runtime/controls/ImageLoader.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout image loader: shows only what code (or the layout's "source") sets.
// A source that is a web address is fetched through the registry's services.
class FendraImageLoader : public rt::ImageLoader, public rt::LayoutPlaced, public IKiroComponent {
public:
    FendraImageLoader() = default;
    explicit FendraImageLoader(const ComponentServices& services);
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::ImageLoader::name(); }
    void setName(std::string n) override { rt::ImageLoader::setName(std::move(n)); }
    // Whether it shows that texture (the same region of the same picture).
    bool shows(const rt::Texture& t) const {
        const rt::Texture& mine = texture();
        return t && t.base() == mine.base() && t.region().x == mine.region().x && t.region().y == mine.region().y;
    }
};

}  // namespace game
