#pragma once
#include "game/ui/Dialog/BaseDialog.h"

namespace game {

// The one-button notice ("pdialog"): "no" hidden and disabled, "yes" centred.
class PromptDialog : public BaseDialog {
public:
    explicit PromptDialog(GameAssetManager* assets) : BaseDialog(assets) {}

protected:
    void initialize() override;
};

}  // namespace game
