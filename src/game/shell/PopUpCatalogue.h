#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/PopUpKit.h"

namespace game {

class BaseUI;
class UIManager;

// Every pop-up the screen manager shows, by key: the dialogs (ShowDialog), the
// messages (ShowMessage) and the pop-up screens (ShowPopScreen). It sits on top beside
// the screen catalogue, which hands its kit to the manager: the manager makes its
// dialogs and messages, and the drop list and the information pop-up are opened, from
// here, so what it can show and what a check walks are one list.
class PopUpCatalogue {
public:
    enum class Kind { Dialog, Message, PopScreen };
    struct Row {
        std::string key;
        Kind kind;
        // Shows it on `ui` (with a sample text where it takes one); the view shown, or null.
        std::function<BaseUI*(UIManager& ui)> show;
    };

    PopUpCatalogue() = delete;

    static const std::vector<Row>& rows();
    // What the screen manager and the tip bindings make their pop-ups with.
    static PopUpKit kit();
};

}  // namespace game
