#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseUI.h"

namespace rt {
class TextField;
}

namespace game {

class KiroSprite;

// A toast: fades in over 1 s, out over 1 s, then disposes itself. Touches pass through.
class BaseMessage : public BaseUI {
public:
    explicit BaseMessage(GameAssetManager* assets, std::string symbol = "spr_basemessage");

    void containText(const std::string& text);
    const std::string& text() const { return text_; }
    virtual void MoveIn();
    virtual void MoveOut();
    // Shown once: it leaves and is disposed.
    void close() override;
    void dispose() override;

protected:
    void initialize() override;
    rt::TextField* label_ = nullptr;
    std::string text_;
    std::string symbol_;
};

}  // namespace game
