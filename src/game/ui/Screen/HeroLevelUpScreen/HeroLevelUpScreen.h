#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class FendraProgressBar;
class HeroFightInfo;
class HeroLevelup;
class QorpaPDParticleSystem;

// One hero, up to eight heroes to eat and what they would bring: the level, attack and hit
// points previewed up to the player's own level. The feed array is the picker's array and
// the one sent; it lives in this kept screen. A level-up plays one burst and one bar fill
// per level gained, then redraws from the store. Layout "HeroGrow" of the group
// "HerosScreen", symbol "spr_heroLevelUpScreen".
class HeroLevelUpScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HeroLevelUpScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroGrow";
    static constexpr std::size_t kFeedSlots = 8;
    static constexpr float kCardScale = 0.9f;
    static constexpr double kBarSeconds = 0.3;
    static constexpr double kBurstSeconds = 1.0;
    static constexpr double kLevelBurstSeconds = 0.1;
    static constexpr const char* kAtPlayerLevelText = "英雄无法超过主人的等级。";
    static constexpr const char* kNoFoodText = "没有可添加的1-2星英雄！";

    HeroLevelUpScreen();
    ~HeroLevelUpScreen() override;

    std::shared_ptr<rt::Signal<>> addHeroSignal;
    std::shared_ptr<rt::Signal<>> levelUpSiganl;

    std::shared_ptr<HeroFightInfo> hero;
    // Positions of the heroes to eat, in the order chosen: the array the picker fills in place.
    std::shared_ptr<std::vector<std::int32_t>> addheros = std::make_shared<std::vector<std::int32_t>>();
    std::vector<std::shared_ptr<HeroFightInfo>> notActiveHeros;
    // What the last redraw showed.
    std::int32_t totalExp = 0;
    std::int32_t levelsGained = 0;

    void setLevelUpHero(std::shared_ptr<HeroFightInfo> h);
    void updateHeros();
    // The automatic choice of quality-1 and quality-2 heroes, then the redraw.
    void autoAdd();
    void pdStart(std::int32_t levels);

    // The heroes outside the line-up that may be eaten: all at positions 6 and up but the
    // hero itself, in the store's order.
    std::vector<std::shared_ptr<HeroFightInfo>> candidates() const;
    FendraButton* slot(std::size_t i) const;

protected:
    void initialize() override;

private:
    // ExpReq of a level at the hero's quality; none without a row.
    const HeroLevelup* levelRow(std::int32_t level) const;
    void showMarks(bool level, bool atk, bool hp);
    void moveBar(double to, double seconds, std::function<void()> done = {});
    void toast(const std::string& text);

    FendraProgressBar* exp_ = nullptr;
    rt::TextField *labelExp_ = nullptr, *labelNextExp_ = nullptr, *heroName_ = nullptr;
    rt::TextField *tLv_ = nullptr, *tAtk_ = nullptr, *tHp_ = nullptr;
    rt::DisplayObject *lvUp_ = nullptr, *lvUp2_ = nullptr, *hpUp_ = nullptr, *atkUp_ = nullptr;
    KiroSprite* holder_ = nullptr;
    std::vector<FendraButton*> slots_;
    std::vector<QorpaPDParticleSystem*> slotBursts_;
    QorpaPDParticleSystem* burst_ = nullptr;
    float cardW_ = 0, cardH_ = 0;
    double barValue_ = 0;
};

}  // namespace game
