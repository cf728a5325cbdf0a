#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;
class KiroSprite;
class TimeLabel;
class Vip;

// The player pop-up ("spr_playerInfo"): the player's name, title, level and experience
// bar, currencies, VIP level and arena challenges with the countdown to their hourly
// refill, the recharge button ("Btn_CZ": czSignal("Btn_YuanbaoAdd"), then it closes), the
// gift-code button ("Btn_lpm": a text entry of at most 16 characters whose confirmed,
// non-empty text is raised as jhmSignal) and "Btn_close". One kept instance, refilled
// (countdown restarted) on each show.
class PlayerInfoScreen : public BaseUI {
public:
    static constexpr const char* NAME = "PlayerInfoScreen";
    static constexpr int kCodeChars = 16;

    PlayerInfoScreen();

    std::shared_ptr<rt::Signal<std::string>> czSignal;
    std::shared_ptr<rt::Signal<std::string>> jhmSignal;

    TimeLabel* refillCountdown() const { return countdown_.get(); }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void refill();
    std::shared_ptr<TimeLabel> countdown_;
};

// The VIP pop-up ("spr_vip"): the VIP level, the way to the next one, the list of every
// VIP level's privileges with the player's own marked and scrolled to, the recharge
// button ("Btn_CZ": czSignal("Btn_YuanbaoAdd"), then it closes) and "Btn_close".
class VipScreen : public BaseUI {
public:
    static constexpr const char* NAME = "VipScreen";

    VipScreen();

    std::shared_ptr<rt::Signal<std::string>> czSignal;
    static constexpr double kScrollSec = 0.3;
    static constexpr int kOwnQuality = 4;

    FendraList* list() const { return list_; }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void refill();
    std::shared_ptr<rt::DisplayObject> drawRow(const Vip& row, const std::string& symbol) const;
    FendraList* list_ = nullptr;
    std::shared_ptr<rt::ListCollection> rows_;
    std::int32_t ownLevel_ = 0;
};

}  // namespace game
