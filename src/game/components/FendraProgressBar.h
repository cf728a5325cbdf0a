#pragma once
#include "game/components/IKiroComponent.h"
#include "runtime/controls/ProgressBar.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout progress bar: skins from the layout, paddings from where the fill sits in
// the background, an extra skin over the fill. Starts at 0.5 of 0..1.
class FendraProgressBar : public rt::ProgressBar, public rt::LayoutPlaced, public IKiroComponent {
public:
    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties& values) override;
    const std::string& name() const override { return rt::ProgressBar::name(); }
    void setName(std::string n) override { rt::ProgressBar::setName(std::move(n)); }

    rt::DisplayObject* extraSkin() const { return extraSkin_.get(); }
    void setExtraSkin(rt::DisplayObjectPtr s);

private:
    rt::DisplayObjectPtr extraSkin_;
};

}  // namespace game
