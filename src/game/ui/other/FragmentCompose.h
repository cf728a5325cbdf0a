#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/context/Lifetime.h"

namespace game {

class UIManager;

// Composing a hero or a piece from its fragment stack, as the hero list and the handbook
// do it: the stack counts with the universal fragments of its quality, and a shortfall the
// universal fragments make up is confirmed in a dialog first.
struct FragmentCompose {
    static constexpr const char* kTitle = "碎片兑换";
    static constexpr const char* kAsk = "碎片不足需要消耗{0}个万能碎片。";

    // Whether `held` own fragments and `universal` universal ones reach `needed`.
    static bool composable(std::int32_t held, std::int32_t universal, std::int32_t needed) {
        return std::int64_t(held) + universal >= needed;
    }
    // With a shortfall (n > 0) the yes of the exchange dialog sends; otherwise it goes at once.
    // The dialog's handler goes with `owner`.
    static void ask(UIManager& ui, rt::Lifetime& owner, std::int32_t shortfall, std::function<void()> send);
};

}  // namespace game
