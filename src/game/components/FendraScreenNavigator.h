#pragma once
#include <functional>

#include "game/components/IKiroComponent.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/controls/ScreenTransitions.h"
#include "runtime/layout/LayoutPlaced.h"

namespace game {

// The layout sub-navigator: each child of its content becomes a screen under its
// instance name; changes fade.
class FendraScreenNavigator : public rt::ScreenNavigator, public rt::LayoutPlaced, public IKiroComponent {
public:
    FendraScreenNavigator();
    ~FendraScreenNavigator() override;

    void initialization(std::shared_ptr<KiroSprite> content, KiroLibrary& library) override;
    // showScreenFromID: {"currentValue": the active id}; setting it changes nothing.
    EditableProperties editableProperties() const override;
    void setEditableProperties(const EditableProperties&) override {}
    const std::string& name() const override { return rt::ScreenNavigator::name(); }
    void setName(std::string n) override { rt::ScreenNavigator::setName(std::move(n)); }

    const std::string& showScreenFromID() const { return activeScreenID(); }
    void eachScreen(const std::function<void(rt::DisplayObject&)>& fn) const;

private:
    rt::ScreenFadeTransitionManager fade_;
};

}  // namespace game
