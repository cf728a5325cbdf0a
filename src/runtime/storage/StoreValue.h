#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace rt {

// A value of the key-value store: null, a flag, an integer, a real or a text.
// An absent key is not a StoreValue: lookups return std::optional<StoreValue>.
using StoreValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

}  // namespace rt
