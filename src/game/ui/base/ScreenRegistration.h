#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/PopUpKit.h"

namespace rt {
class MediatorMap;
class ScreenNavigator;
}  // namespace rt

namespace game {

class BaseScreen;
class UIManager;

// The navigator a screen is shown on.
enum class Nav { Content, Menu };
// One instance kept for the run, or a new one built on each show (disposed when it leaves).
enum class Life { Kept, Rebuilt };
// Whether the class lives in the screen family folder of its own name (the console opens
// only those) or shares another family's folder.
enum class Folder { Own, Shared };
// What the screen does with the menu's head bar when it becomes the active one.
enum class Head { Kept, Shown, Hidden };

// One row of the screen catalogue: the screen id (its class name), its flags, how to build
// it and how to map it to its mediator class.
struct ScreenRegistration {
    std::string id;
    Nav nav = Nav::Content;
    Life life = Life::Kept;
    Folder folder = Folder::Own;
    Head head = Head::Kept;
    std::function<std::shared_ptr<BaseScreen>()> make;
    std::function<void(rt::MediatorMap&)> mapMediator;
    rt::ScreenNavigator* navigator = nullptr;  // set when the registry is raised

    void set(Nav n) { nav = n; }
    void set(Life l) { life = l; }
    void set(Folder f) { folder = f; }
    void set(Head h) { head = h; }
};

// What the screen manager is handed from the top of the game: every screen it shows, the
// routes that need a concrete screen and the pop-ups it makes (which nothing below the
// catalogue may know).
struct ScreenCatalogue {
    std::vector<ScreenRegistration> rows;
    // Screens only the developer console's "changeUI" opens: for the screen manager
    // otherwise they are not registered, and a request for one yields none.
    std::vector<ScreenRegistration> consoleRows;
    // The go-to-recharge route: the shop, on its recharge tab.
    std::function<void(UIManager&)> openRecharge;
    // Shows or hides the menu's head bar.
    std::function<void(UIManager&, bool)> headVisible;
    // The pop-ups the manager opens itself.
    PopUpKit popUps;
};

}  // namespace game
