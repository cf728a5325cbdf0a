#pragma once
#include "game/ui/Dialog/BaseDialog.h"

namespace game {

// The battle report ("fastfightdialog"): one "yes" button, the title "Pane_name", an HTML body.
class FastFightDialog : public BaseDialog {
public:
    static constexpr const char* kFastTitle = "快速战斗战报";
    static constexpr const char* kOfflineTitle = "离线战斗战报";

    explicit FastFightDialog(GameAssetManager* assets) : BaseDialog(assets, "spr_DialogFastFight") {}

    // 1: fast-fight title, 2: offline title; anything else leaves it.
    void setheadText(int value);
    // The dialog has no field of that name: no effect.
    void headText(const std::string&) override {}
    void containText(const std::string& text) override;
    rt::TextField* titleField() const { return title_; }

protected:
    void initialize() override;
    // Its title is "Pane_name"; its one button is "yes".
    bool hasHeadAndNo() const override { return false; }

private:
    rt::TextField* title_ = nullptr;
};

}  // namespace game
