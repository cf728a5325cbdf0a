#pragma once
#include <string>
#include <vector>

namespace rt {
class KeyValueStore;
}

namespace game {

// The player community groups the giveaway page names for a store platform: "zur" and
// "cdangjoy" have one of their own, every other platform shares a pair. Build settings,
// kept in the "config" store under kKeyPrefix + "zur", "cdangjoy" or "shared" (numbers
// joined by ","); an absent key gives the development numbers, an empty value none.
struct CommunityGroups {
    static constexpr const char* kKeyPrefix = "qqGroups_";
    static std::vector<std::string> of(const std::string& platform, const rt::KeyValueStore* store);
};

}  // namespace game
