#pragma once
#include <cstdint>
#include <ctime>
#include <optional>

namespace game {

// The device calendar that splits days and hours. It follows the system's zone unless a
// fixed offset is set (tests, and a development clock that must land inside a daily window),
// so no caller reaches for localtime itself.
namespace DeviceZone {

// East of UTC in seconds; nullopt returns to the system's zone.
void setFixedOffset(std::optional<int> secondsEast);
std::optional<int> fixedOffset();

// Broken-down local time of a Unix time in seconds; false when out of range.
bool toLocal(std::int64_t epochSeconds, std::tm& out);
// The Unix time of a local broken-down time (fields may be out of range, as for mktime).
std::int64_t fromLocal(std::tm tm);

}  // namespace DeviceZone
}  // namespace game
