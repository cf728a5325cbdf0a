#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class IKiroComponent;

// One registry entry: the key prefix and the component class it stands for.
struct ComponentClass {
    std::string_view prefix;
    std::string_view className;
};

// Which component class a layout component key becomes. The table of prefixes is fixed;
// each component module hands in how to make its class (setFactory) when it starts, so
// the layout builder can make instances without knowing the classes.
class ComponentConfig {
public:
    using Factory = std::function<std::shared_ptr<IKiroComponent>()>;

    ComponentConfig() = delete;

    // The entry whose prefix stands at position 0 of `key`, or null.
    static const ComponentClass* getComponentClass(std::string_view key);
    static const std::vector<ComponentClass>& entries();

    // False for a class name that is not in the table.
    static bool setFactory(std::string_view className, Factory make);
    static void clearFactory(std::string_view className);
    // A new instance, or null while the class has no factory.
    static std::shared_ptr<IKiroComponent> create(const ComponentClass& cls);
};

}  // namespace game
