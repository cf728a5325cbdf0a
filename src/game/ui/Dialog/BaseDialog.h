#pragma once
#include <functional>
#include <memory>
#include <string>

#include "game/ui/base/IBaseDialog.h"
#include "game/ui/base/BaseUI.h"

namespace rt {
class Button;
class TextField;
}  // namespace rt

namespace game {

class KiroSprite;

// A dialog with a title, a text and the buttons "yes" ("确定") and "no" ("取消"); either
// button runs its callback, then the dialog closes and is disposed. Used once.
class BaseDialog : public BaseUI, public IBaseDialog {
public:
    explicit BaseDialog(GameAssetManager* assets, std::string symbol = "spr_Dialog");

    void noFunction(std::function<void()> fn) override { no_ = std::move(fn); }
    void yesFunction(std::function<void()> fn) override { yes_ = std::move(fn); }
    void containText(const std::string& text) override;
    void headText(const std::string& text) override;

    rt::Button* yesBtn() const { return yesBtn_; }
    rt::Button* noBtn() const { return noBtn_; }
    rt::TextField* headField() const { return head_; }
    rt::TextField* containField() const { return contain_; }

    // Off the pop-up layer, then disposed.
    void close() override;
    void MoveOut() { close(); }

protected:
    virtual void onYes();
    virtual void onNo();
    // Builds the layout and finds the shared children; the dialog fades in.
    void initialize() override;
    // Whether the dialog's layout has the "head" title and the "no" button (a missing
    // one is then a layout fault, reported).
    virtual bool hasHeadAndNo() const { return true; }
    std::function<void()> yes_, no_;
    rt::TextField* head_ = nullptr;
    rt::TextField* contain_ = nullptr;
    rt::Button* yesBtn_ = nullptr;
    rt::Button* noBtn_ = nullptr;
    std::string symbol_;
};

}  // namespace game
