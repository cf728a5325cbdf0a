/*
 * Typed lookups behind record field updates: the unnamed pointer argument only selects the
 * overload, and the result points into the passed value.
 */
#include "game/network/api/FieldValue.h"

namespace game::detail {

const std::int32_t* fieldValueAs(const FieldValue& value, const std::int32_t*) { return value.as<std::int32_t>(); }
const std::string* fieldValueAs(const FieldValue& value, const std::string*) { return value.as<std::string>(); }
const Uint64* fieldValueAs(const FieldValue& value, const Uint64*) { return value.as<Uint64>(); }

}  // namespace game::detail
