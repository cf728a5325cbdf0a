#pragma once
#include <functional>
#include <string>

#include "game/ui/Dialog/BaseDialog.h"

namespace rt {
class TextInput;
}

namespace game {

// The one-line text entry ("textintdialog"): "yes" passes the text on, and closes, only
// when there is a callback and the text is not empty.
class TextIntDialog : public BaseDialog {
public:
    explicit TextIntDialog(GameAssetManager* assets) : BaseDialog(assets, "spr_DialogInput") {}

    void yesTextFunction(std::function<void(const std::string&)> fn) { yesText_ = std::move(fn); }
    void yesFunction(std::function<void()> fn) override;
    void setMaxChars(int n);
    int maxChars() const;
    rt::TextInput* input() const { return input_; }

protected:
    void initialize() override;
    void onYes() override;

private:
    std::function<void(const std::string&)> yesText_;
    rt::TextInput* input_ = nullptr;
    int pendingMax_ = -1;
};

}  // namespace game
