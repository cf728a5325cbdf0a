#include "game/components/ArrayPropertys.h"

namespace game {

void ArrayPropertys::setValues(const std::vector<nlohmann::json>& v) {
    std::vector<nlohmann::json> copy(v.begin(), v.end());  // `v` may be our own list
    values_.clear();
    values_ = std::move(copy);
}

}  // namespace game
