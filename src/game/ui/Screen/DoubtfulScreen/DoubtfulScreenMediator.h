#pragma once
#include <cstdint>

#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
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
    // The heroes an empty position may take: none whose base form a line-up hero has.
    static ChooseScreen::HeroList offered(const UserData& user);

private:
    void subscribe() override;
    void fill();
    void pick(std::int32_t pos);
    void showHero(std::int32_t pos);
    // After a move's reply, whatever its result: filled again from the store and shown.
    static void moved(DoubtfulScreen& formation, UIManager& ui);
};

}  // namespace game
