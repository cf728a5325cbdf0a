#pragma once

namespace game {

class ComponentConfig;

// Hands the layout-component classes to a component registry; the application context
// does it for its own registry before the first layout is built.
class FendraComponents {
public:
    FendraComponents() = delete;
    static void registerAll(ComponentConfig& registry);
};

}  // namespace game
