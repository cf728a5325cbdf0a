#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "game/components/FendraStateWithButtonIconSelector.h"
#include "game/components/IKiroComponent.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

class FendraStateWithToggleValueSelector;

// A list row built from a layout template: skin from its "skin" selector, an icon from
// the template's "icon" symbol (or the list's icon factory), the layout's "label" text.
class FendraItemRenderer : public rt::DefaultListItemRenderer, public rt::LayoutPlaced, public IKiroComponent {
public:
    // Draws the icon of an item; the connections of what it draws go into `taps`, which the
    // row owns (they end when the row shows an item again and when it goes).
    using IconFactory =
        std::function<rt::DisplayObjectPtr(const std::any& data, const std::string& iconSymbol, rt::ConnectionBag& taps)>;

    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties&) override {}
    const std::string& name() const override { return rt::DefaultListItemRenderer::name(); }
    void setName(std::string n) override { rt::DefaultListItemRenderer::setName(std::move(n)); }

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string n) { spriteName_ = std::move(n); }

    bool autoScaleSkin = false;
    std::string iconSpriteName;
    IconFactory iconFactory;

protected:
    rt::DisplayObjectPtr itemToIcon(const std::any& item) override;
    void commitData() override;
    void layoutSkin(rt::DisplayObject& skin, float w, float h) override;

private:
    KiroLibrary* library_ = nullptr;
    std::string spriteName_;
    FendraStateWithButtonIconSelector iconSelector_;
    FendraStateWithToggleValueSelector* skinSelector_ = nullptr;
    std::shared_ptr<KiroSprite> content_;  // keeps the selectors alive
};

}  // namespace game
