#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace game {

class KiroSprite;

// The player pop-up ("spr_playerInfo"): the player's name and level, the recharge button
// ("Btn_CZ": czSignal("Btn_YuanbaoAdd"), then it closes), the gift-code button ("Btn_lpm":
// a text entry of at most 16 characters whose confirmed, non-empty text is raised as
// jhmSignal) and "Btn_close". One kept instance, refilled on each show.
class PlayerInfoScreen : public BaseUI {
public:
    static constexpr const char* NAME = "PlayerInfoScreen";
    static constexpr int kCodeChars = 16;

    PlayerInfoScreen();

    std::shared_ptr<rt::Signal<std::string>> czSignal;
    std::shared_ptr<rt::Signal<std::string>> jhmSignal;

    void close();
    KiroSprite* layout() const { return spr_.get(); }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void refill();
    std::shared_ptr<KiroSprite> spr_;
};

// The VIP pop-up ("spr_vip"): the VIP level, the recharge button ("Btn_CZ":
// czSignal("Btn_YuanbaoAdd"), then it closes) and "Btn_close".
class VipScreen : public BaseUI {
public:
    static constexpr const char* NAME = "VipScreen";

    VipScreen();

    std::shared_ptr<rt::Signal<std::string>> czSignal;

    void close();
    KiroSprite* layout() const { return spr_.get(); }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void refill();
    std::shared_ptr<KiroSprite> spr_;
};

}  // namespace game
