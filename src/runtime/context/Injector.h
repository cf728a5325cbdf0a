#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace rt {

// Shared objects of the app by type (and optional name): singletons built on first
// request, values handed in, factories giving a new object per request.
// Injected classes receive the injector in their constructor (T(Injector&)) and take
// what they need from it there; classes without such a constructor are default-built.
// The injector owns what it builds and destroys it newest first.
class Injector {
public:
    Injector() = default;
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // T(Injector&) when T has that constructor, else T().
    template <class T>
    static std::unique_ptr<T> construct(Injector& injector) {
        if constexpr (std::is_constructible_v<T, Injector&>)
            return std::make_unique<T>(injector);
        else
            return std::make_unique<T>();
    }

    // One T for the run, built when first asked for.
    template <class T>
    void mapSingleton(std::string_view name = {}) {
        mapSingletonOf<T, T>(name);
    }
    // Asking for T gives the one Impl.
    template <class T, class Impl>
    void mapSingletonOf(std::string_view name = {}) {
        static_assert(std::is_base_of_v<T, Impl> || std::is_same_v<T, Impl>);
        mapBuilt<T, Impl>(name, [](Injector& in) { return construct<Impl>(in); });
    }
    // One T for the run, built by `build` when first asked for.
    template <class T>
    void mapSingleton(std::function<std::unique_ptr<T>(Injector&)> build, std::string_view name = {}) {
        mapBuilt<T, T>(name, std::move(build));
    }
    // An object owned elsewhere that must outlive the injector's users.
    template <class T>
    void mapValue(T& value, std::string_view name = {}) {
        Entry e;
        e.instance = &value;
        entries_[key<T>(name)] = std::move(e);
    }
    // An object handed over to the injector.
    template <class T>
    void mapValue(std::unique_ptr<T> value, std::string_view name = {}) {
        Entry e;
        e.instance = static_cast<T*>(adopt(owned_, std::move(value)));
        entries_[key<T>(name)] = std::move(e);
    }
    // Each create<T>() makes a new T with `make`; the caller owns it.
    template <class T>
    void mapFactory(std::function<std::unique_ptr<T>(Injector&)> make, std::string_view name = {}) {
        Entry e;
        e.factory = [make = std::move(make)](Injector& in) -> void* { return make(in).release(); };
        entries_[key<T>(name)] = std::move(e);
    }

    // The singleton or value of T; throws std::logic_error when T is not mapped so, or
    // when building it asks for itself.
    template <class T>
    T& getInstance(std::string_view name = {}) {
        if (T* p = tryGetInstance<T>(name)) return *p;
        throw std::logic_error("Injector: no singleton or value mapped for " + describe<T>(name));
    }
    // Like getInstance, but nullptr when there is no such mapping.
    template <class T>
    T* tryGetInstance(std::string_view name = {}) {
        auto it = entries_.find(key<T>(name));
        if (it == entries_.end() || it->second.factory) return nullptr;
        Entry& e = it->second;
        if (!e.instance) {
            if (e.building) throw std::logic_error("Injector: " + describe<T>(name) + " needs itself to be built");
            e.building = true;
            try {
                auto build = e.build;  // the entry may be remapped while building
                void* p = build(*this);
                e.building = false;
                e.instance = p;
            } catch (...) {
                e.building = false;
                throw;
            }
        }
        return static_cast<T*>(e.instance);
    }
    // A new T from its factory; throws std::logic_error when T has no factory.
    template <class T>
    std::unique_ptr<T> create(std::string_view name = {}) {
        auto it = entries_.find(key<T>(name));
        if (it == entries_.end() || !it->second.factory)
            throw std::logic_error("Injector: no factory mapped for " + describe<T>(name));
        return std::unique_ptr<T>(static_cast<T*>(it->second.factory(*this)));
    }

    template <class T>
    bool hasMapping(std::string_view name = {}) const {
        return entries_.count(key<T>(name)) != 0;
    }
    // Whether the singleton of T exists yet (values always do).
    template <class T>
    bool isBuilt(std::string_view name = {}) const {
        auto it = entries_.find(key<T>(name));
        return it != entries_.end() && it->second.instance != nullptr;
    }
    // Forgets the mapping; an object already built stays alive until the injector goes.
    template <class T>
    void unmap(std::string_view name = {}) {
        entries_.erase(key<T>(name));
    }

private:
    struct Entry {
        void* instance = nullptr;                 // the T*, once there
        std::function<void*(Injector&)> build;    // singleton: builds, hands to owned_, returns T*
        std::function<void*(Injector&)> factory;  // a new T* for the caller to own
        bool building = false;
    };
    using Key = std::pair<std::type_index, std::string>;
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static Key key(std::string_view name) {
        return {std::type_index(typeid(T)), std::string(name)};
    }
    template <class T>
    static std::string describe(std::string_view name) {
        std::string s = typeid(T).name();
        if (!name.empty()) s += " named \"" + std::string(name) + "\"";
        return s;
    }
    template <class T, class Impl>
    void mapBuilt(std::string_view name, std::function<std::unique_ptr<Impl>(Injector&)> build) {
        Entry e;
        e.build = [build = std::move(build)](Injector& in) -> void* {
            T* p = adopt(in.owned_, build(in));
            if (!p) throw std::logic_error("Injector: builder of " + describe<T>({}) + " gave nothing");
            return p;
        };
        entries_[key<T>(name)] = std::move(e);
    }
    template <class Impl>
    static Impl* adopt(std::vector<Owned>& owned, std::unique_ptr<Impl> p) {
        Impl* raw = p.release();
        if (raw) owned.emplace_back(raw, [](void* q) { delete static_cast<Impl*>(q); });
        return raw;
    }
    std::map<Key, Entry> entries_;
    std::vector<Owned> owned_;  // in build order
};

}  // namespace rt
