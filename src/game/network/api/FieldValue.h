#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/network/api/Uint64.h"

namespace game {

// A value handed to ISetValue::SetValue: a 32-bit integer (what field-update pushes
// carry), a text or an id; monostate for "no value".
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::int32_t v) : v_(v) {}
    FieldValue(std::string v) : v_(std::move(v)) {}
    FieldValue(const char* v) : v_(std::string(v)) {}
    FieldValue(Uint64 v) : v_(v) {}

    template <class T>
    const T* as() const {
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string> || std::is_same_v<T, Uint64>)
            return std::get_if<T>(&v_);
        else
            return nullptr;
    }

private:
    std::variant<std::monostate, std::int32_t, std::string, Uint64> v_;
};

}  // namespace game
