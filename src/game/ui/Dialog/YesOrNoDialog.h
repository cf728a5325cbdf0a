#pragma once
#include "game/ui/Dialog/BaseDialog.h"

namespace game {

// The yes-or-no question ("yndialog").
class YesOrNoDialog : public BaseDialog {
public:
    explicit YesOrNoDialog(GameAssetManager* assets) : BaseDialog(assets) {}
};

}  // namespace game
