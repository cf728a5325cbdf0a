#pragma once
#include <cstdint>
#include <memory>

#include "game/ui/base/BaseUI.h"

namespace rt {
class Button;
class TextField;
}  // namespace rt

namespace game {

class SAvatarInfoToClient;

// The new-level notice: old -> new level and exploration count; closes on its button or
// by itself 3 s after setData, firing closeSignal once.
class LevelUpScreen : public BaseUI {
public:
    static constexpr const char* NAME = "LevelUpScreen";
    static constexpr const char* kCloseDelay = "onCloseLevelUpScreen";
    static constexpr const char* kGuideDelay = "guide";
    static constexpr double kCloseSec = 3;

    LevelUpScreen();
    void setData(std::int32_t level, std::int32_t descovery, const SAvatarInfoToClient& avatar);
    std::shared_ptr<rt::Signal<>> closeSignal;

    rt::Button* okButton() const { return ok_; }
    rt::TextField* levelText() const { return level_; }
    rt::TextField* countText() const { return count_; }
    // Once: closeSignal, then it leaves and is disposed.
    void close() override;

protected:
    void initialize() override;

private:
    rt::Button* ok_ = nullptr;
    rt::TextField* level_ = nullptr;
    rt::TextField* count_ = nullptr;
    bool closed_ = false;
};

}  // namespace game
