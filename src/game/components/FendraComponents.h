#pragma once

namespace game {

// Hands the layout-component classes to the component registry; the start-up calls it
// once before the first layout is built.
class FendraComponents {
public:
    FendraComponents() = delete;
    static void registerAll();
};

}  // namespace game
