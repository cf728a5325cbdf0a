#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/signal/Signal.h"

namespace game {

// A purchase of extra attempts, or the way to recharge, by its kind; some kinds carry an
// info list ("noVip": the VIP level needed; "noDouble": that level and the claim of the
// single reward).
class BuySysSignal
    : public rt::Signal<std::string, std::vector<std::variant<std::int32_t, std::function<void()>>>> {
public:
    using InfoItem = std::variant<std::int32_t, std::function<void()>>;
    using Info = std::vector<InfoItem>;
    static constexpr const char* kName = "BuySysSignal";

    static constexpr const char* TILI = "tili";
    static constexpr const char* TANSUO = "tansuo";
    static constexpr const char* PVP = "pvp";
    static constexpr const char* DUOBAO = "duobao";
    static constexpr const char* NOBOSS = "noBoss";
    static constexpr const char* NOGOLD = "nogold";
    static constexpr const char* NOVIP = "noVip";
    static constexpr const char* NOCZ = "noCz";
    static constexpr const char* NOCOUNT = "noCount";
    static constexpr const char* NODOUBLE = "noDouble";

    using Signal::dispatch;
    void dispatch(const std::string& kind) { Signal::dispatch(kind, {}); }
};

}  // namespace game
