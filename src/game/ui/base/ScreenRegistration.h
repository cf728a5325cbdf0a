#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {
class MediatorMap;
class ScreenNavigator;
}  // namespace rt

namespace game {

class BaseScreen;

// One row of the screen registry: the screen id (its class name), its navigator, whether
// one instance is kept for the run or a new one built on each show, how to build it and
// how to map it to its mediator class.
struct ScreenRegistration {
    std::string id;
    bool menu = false;  // on the menu navigator
    bool kept = true;
    // The class lives in the screen family folder of its own name (the console opens it).
    bool ownFolder = true;
    std::function<std::shared_ptr<BaseScreen>()> make;
    std::function<void(rt::MediatorMap&)> mapMediator;
    rt::ScreenNavigator* navigator = nullptr;  // set when the registry is raised
};

}  // namespace game
