#pragma once
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// A choice among values, as an editable property: the chosen value and the choices.
class ArrayPropertys {
public:
    nlohmann::json currentValue;

    const std::vector<nlohmann::json>& values() const { return values_; }
    // Empties the kept list, then copies the given elements in order.
    void setValues(const std::vector<nlohmann::json>& v);

private:
    std::vector<nlohmann::json> values_;
};

}  // namespace game
