#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

namespace rt {
class DisplayObjectContainer;
class LayoutMovieClip;
class TweenManager;
}  // namespace rt

namespace game {

class IKiroComponent;
class PlayEffectSoundSignal;

// One registry entry: the key prefix and the component class it stands for.
struct ComponentClass {
    std::string_view prefix;
    std::string_view className;
};

// What the components the registry makes take from the game: the click sound, the tweens
// of their press looks, the glow clip of highlighted buttons, and the game root whose
// frames move the layout libraries' clips. Any of them may be absent (tests, tools).
struct ComponentServices {
    PlayEffectSoundSignal* clickSound = nullptr;
    rt::TweenManager* tweens = nullptr;
    std::function<std::shared_ptr<rt::LayoutMovieClip>()> glow;
    std::weak_ptr<rt::DisplayObjectContainer> root;
    // Web loading for image loaders whose source is an address; absent: such a source fails.
    std::function<void(const std::string&, std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)>)> fetch;
};

// Which component class a layout component key becomes, and the factory that makes it.
// The table of prefixes is fixed; a registry (one per application context) is handed how
// to make each class and the services they get, so the layout builder can make instances
// without knowing the classes, and two clients in one process share nothing.
class ComponentConfig {
public:
    using Factory = std::function<std::shared_ptr<IKiroComponent>(const ComponentServices&)>;

    ComponentConfig() = default;
    explicit ComponentConfig(ComponentServices services) : services_(std::move(services)) {}

    // The entry whose prefix stands at position 0 of `key`, or null.
    static const ComponentClass* getComponentClass(std::string_view key);
    static const std::vector<ComponentClass>& entries();

    // False for a class name that is not in the table.
    bool setFactory(std::string_view className, Factory make);
    void clearFactory(std::string_view className);
    // A new instance made with this registry's services, or null while the class has no factory.
    std::shared_ptr<IKiroComponent> create(const ComponentClass& cls) const;

    ComponentServices& services() { return services_; }
    const ComponentServices& services() const { return services_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    ComponentServices services_;
};

}  // namespace game
