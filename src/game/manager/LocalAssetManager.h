#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/signal/Connection.h"

namespace rt {
class Loop;
}

namespace game {

class GameAssetManager;

// One client's screen asset groups and the loop their managers load on.
struct LocalAssetGroups {
    explicit LocalAssetGroups(rt::Loop* loop = nullptr) : loop(loop) {}
    ~LocalAssetGroups();
    rt::Loop* loop;
    std::map<std::string, std::shared_ptr<GameAssetManager>, std::less<>> loaclAssetDic;
    std::map<const GameAssetManager*, std::vector<std::string>> loaclAssetSiganl;
    std::map<const GameAssetManager*, rt::Connection> errorListeners;
};

// Screen asset groups: one asset manager per group folder (Config.UiPath + name),
// shared by every screen that names the group, disposed when its last user leaves.
// A group whose load fails is dropped at once (its users forgotten), so the next
// request builds and loads it anew. Class level: thin wrappers over the running
// client's groups (from its context, on its loop), or over a detached set while no
// client runs (tests of lone screens give that one its loop).
class LocalAssetManager {
public:
    LocalAssetManager() = delete;

    static LocalAssetGroups& groups();
    // The loop of the current groups' new managers.
    static void setLoop(rt::Loop* loop) { groups().loop = loop; }

    static bool hasLoaclAsset(std::string_view name);
    // The group's manager; the first request builds it and queues its folder (loading is
    // the caller's). Records `screenName` as a user unless it is one already. Null when
    // no loop is set or the name is not a plain folder name.
    static GameAssetManager* getLoaclAsset(const std::string& name, const std::string& screenName);
    // Removes the user; the last one gone disposes the group. Unknown names change nothing.
    static void distoryLoaclAsset(const std::string& name, const std::string& screenName);

    static std::vector<std::string> users(std::string_view name);
    // Every group disposed and forgotten (the reset, tests).
    static void clear();

private:
    static void drop(LocalAssetGroups& g, const std::string& name);
};

}  // namespace game
