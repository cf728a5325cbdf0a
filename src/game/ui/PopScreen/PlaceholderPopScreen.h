#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseUI.h"

namespace game {

// A pop-up whose own layout and behaviour are not built yet: a panel showing its name
// that a tap closes, so opening it can be seen.
class PlaceholderPopScreen : public BaseUI {
public:
    explicit PlaceholderPopScreen(std::string name) : className(std::move(name)) {}
    const std::string className;
    void close();

protected:
    void initialize() override;
};

// The VIP pop-up; its recharge button raises czSignal("Btn_YuanbaoAdd").
class VipScreen : public PlaceholderPopScreen {
public:
    static constexpr const char* NAME = "VipScreen";
    VipScreen() : PlaceholderPopScreen(NAME) { czSignal = creatSignal<std::string>(); }
    std::shared_ptr<rt::Signal<std::string>> czSignal;
};

// The player pop-up; its recharge button raises czSignal("Btn_YuanbaoAdd") and its gift-code
// entry jhmSignal(code) with a code that is not empty.
class PlayerInfoScreen : public PlaceholderPopScreen {
public:
    static constexpr const char* NAME = "PlayerInfoScreen";
    PlayerInfoScreen() : PlaceholderPopScreen(NAME) {
        czSignal = creatSignal<std::string>();
        jhmSignal = creatSignal<std::string>();
    }
    std::shared_ptr<rt::Signal<std::string>> czSignal;
    std::shared_ptr<rt::Signal<std::string>> jhmSignal;
};

}  // namespace game
