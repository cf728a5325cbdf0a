#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class BaseDialog;
class BaseUI;
class GameAssetManager;
class UIManager;

// Every pop-up the screen manager shows, by key: the dialogs (ShowDialog), the
// messages (ShowMessage) and the pop-up screens (ShowPopScreen). The manager makes its
// dialogs from this table, so what it can show and what a check walks are one list.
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
    // A new dialog of that key, or null for a key that is none.
    static std::shared_ptr<BaseDialog> makeDialog(const std::string& key, GameAssetManager* assets);
};

}  // namespace game
