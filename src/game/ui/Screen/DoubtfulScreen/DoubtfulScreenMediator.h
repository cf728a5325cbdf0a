#pragma once
#include <cstdint>

#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the formation from the line-up on every show and after every move; a drop or a
// picker choice asks the server to move the hero (23_5), a tap on a filled position opens
// the line-up screen at that hero.
class DoubtfulScreenMediator : public BaseScreenMediatorOf<DoubtfulScreen> {
public:
    using BaseScreenMediatorOf<DoubtfulScreen>::BaseScreenMediatorOf;

    static constexpr const char* kNotOpenText = "功能未开启，敬请期待。";

    void onInit() override;
    void move(std::int32_t source, std::int32_t destination);

private:
    void subscribe() override;
    void fill();
    void pick(std::int32_t pos);
    void showHero(std::int32_t pos);
};

}  // namespace game
