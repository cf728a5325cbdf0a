#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "game/components/IKiroComponent.h"
#include "runtime/controls/List.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout list: size, gaps and layout kind from the layout, rows from its template
// (child 0): a row renderer component, or a plain sprite used as each row's skin.
class FendraList : public rt::List, public rt::LayoutPlaced, public IKiroComponent {
public:
    using LabelFactory = std::function<std::string(const std::any& data)>;
    // A row's drawing; the connections of what it draws (its buttons' taps) go into `taps`,
    // which the row owns: they end when the row is drawn again, when the list refills and
    // when the list goes.
    using IconFactory =
        std::function<rt::DisplayObjectPtr(const std::any& data, const std::string& iconSymbol, rt::ConnectionBag& taps)>;
    // A drawing without taps of its own.
    using PlainIconFactory = std::function<rt::DisplayObjectPtr(const std::any& data, const std::string& iconSymbol)>;
    // What takes a tap on a drawn row: the buttons drawn into it, the row itself (it
    // toggles its selection, see onChange), or both.
    enum class RowTap { Buttons, Row, ButtonsAndRow };

    // The component key's layout letter stands here: "comp_fendrals_list" + one character.
    static constexpr std::size_t kLayoutLetterIndex = 19;

    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::List::name(); }
    void setName(std::string n) override { rt::List::setName(std::move(n)); }

    // A fresh row factory: rows are built again, with the factories as they are now.
    void resetItemRendererFactory();
    // Rows drawn wholly by `icon` (no label); by default their buttons take the taps and
    // the rows are not selected.
    void drawRowsWith(IconFactory icon, RowTap tap = RowTap::Buttons);
    void drawRowsWith(PlainIconFactory icon, RowTap tap = RowTap::Buttons);
    int testDataLength() const { return dataProvider()->length(); }

    LabelFactory labelFactory;
    IconFactory iconFactory;
    std::string iconPosition = "manual";
    // Rows whose icons hold tap targets of their own (see Button::setIconTouchable).
    bool iconTouchable = false;

    // What initialization read from the template (for tests and screens).
    float horizontalGap() const { return hGap_; }
    float verticalGap() const { return vGap_; }
    char layoutLetter() const { return letter_; }
    bool templateIsRenderer() const { return templateIsRenderer_; }

private:
    std::shared_ptr<rt::DefaultListItemRenderer> makeRow();

    KiroLibrary* library_ = nullptr;
    std::string templateName_;
    bool templateIsRenderer_ = false;
    float hGap_ = 0, vGap_ = 0;
    char letter_ = 0;
};

}  // namespace game
