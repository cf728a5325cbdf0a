#pragma once
#include <memory>

#include "game/ui/base/BaseUI.h"

namespace game {

// A view's own pop-up (BaseUI::showPopUp) around a part the view built and filled (a
// layout sprite, which find() then searches, or a reveal clip): its content and its size.
class ViewPopUp : public BaseUI {
public:
    explicit ViewPopUp(rt::DisplayObjectPtr part);

protected:
    void initialize() override;
};

}  // namespace game
