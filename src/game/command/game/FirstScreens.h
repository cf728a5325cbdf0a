#pragma once

namespace rt {
class Injector;
}

namespace game {

// The screens a finished login opens: the menu layer's screen with the layer hidden, then
// the first-hero choice for a player without a first hero, else the notice.
class FirstScreens {
public:
    FirstScreens() = delete;
    static void open(rt::Injector& in);
};

}  // namespace game
