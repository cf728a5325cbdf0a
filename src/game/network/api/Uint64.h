#pragma once
#include <cstdint>
#include <tuple>

#include "game/network/api/Record.h"
#include "game/network/api/WireTypes.h"

namespace game {

// A 64-bit id (account ids) kept and sent as two signed halves, high half first; never
// combined into one number.
class Uint64 : public GNetRecord<Uint64> {
public:
    static constexpr const char* SName = "Uint64";
    static constexpr int ClassID = 2;
    static constexpr int ID_high = 1;
    static constexpr int ID_low = 2;

    Uint64() = default;
    Uint64(std::int32_t h, std::int32_t l) : high(h), low(l) {}

    std::int32_t high = 0;
    std::int32_t low = 0;

    static constexpr auto Fields() {
        return std::make_tuple(wire::field<wire::I32>(ID_high, "high", &Uint64::high),
                               wire::field<wire::I32>(ID_low, "low", &Uint64::low));
    }

    bool operator==(const Uint64& o) const { return high == o.high && low == o.low; }
};

namespace wire {
using U64 = Rec<Uint64>;
}

}  // namespace game
