#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Fills the hero bag from the store on every show, composes a hero from its fragments
// (23_3), opens the advance and level-up screens of a row's hero, and decomposes the heroes
// chosen in the multi-select picker (23_14).
class HerosListScreenMediator : public BaseScreenMediatorOf<HerosListScreen> {
public:
    using BaseScreenMediatorOf<HerosListScreen>::BaseScreenMediatorOf;

    static constexpr const char* kInBattleText = "目标参战中,无法做为进阶材料。";

    void onInit() override;
    void onHero(const HerosListScreen::HeroPtr& hero, const std::string& button);
    void onCompose(std::int32_t heroID, std::int32_t shortfall);

private:
    void subscribe() override;
    void advance(const HerosListScreen::HeroPtr& hero);
    void decompose();
};

}  // namespace game
