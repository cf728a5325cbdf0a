/*
 * Picks the group numbers for a store platform, preferring the config store over the built-in
 * ones, and splits them into a list.
 */
#include "game/share/CommunityGroups.h"

#include "game/utils/StringUtils.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

std::vector<std::string> CommunityGroups::of(const std::string& platform, const rt::KeyValueStore* store) {
    // Platform "coppo", for example, becomes "shared" and reads "qqGroups_shared".
    const std::string which = platform == "zur" || platform == "cdangjoy" ? platform : "shared";
    std::string numbers = which == "zur" ? "100000001" : which == "cdangjoy" ? "100000002" : "100000003,100000004";
    if (store)
        if (auto v = store->getString(kKeyPrefix + which)) numbers = *v;
    return StringUtils::Split(numbers, ",");
}

}  // namespace game
