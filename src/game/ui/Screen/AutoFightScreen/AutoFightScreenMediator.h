#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"
#include "runtime/signal/Connection.h"

namespace rt {
class TextField;
}

namespace game {

class AutoFight;
class EffectRender;
class FightHP;
struct GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;

// Draws the idle battle while its screen is shown: slots at every fight start, animations,
// rage, floating numbers, the countdown and the log; the statistics panel, fast fight and
// the auto-smelt settings. The fight itself runs in AutoFight whether shown or not.
class AutoFightScreenMediator : public BaseScreenMediatorOf<AutoFightScreen> {
public:
    explicit AutoFightScreenMediator(rt::Injector& injector);
    ~AutoFightScreenMediator() override;

    // The confirmation of the auto-smelt settings with their bit mask.
    void onSmelting(std::int32_t mask);
    const std::vector<std::shared_ptr<EffectRender>>& layers() const { return layers_; }

protected:
    void subscribe() override;
    void onInit() override;
    void onChangeUI() override;
    void onLeave() override;

private:
    void buildSlots();
    void disposeLayers();
    void announce(const char* boss, const char* opponent);
    void onAttack(std::string_view label, FightHP& fighter);
    void onNuqi(FightHP& fighter);
    void onDamage(FightHP& fighter, std::int32_t change, std::string_view kind);
    void onTimer();
    void onBtn(const std::string& name);
    void fillStatistics();
    void askFastFight();
    // The auto-smelt panel, preset from the player's mask; its save comes to onSmelting.
    void openSmelting();
    void onFastFight(const GatewayClienAndGameBattle_Game2ClientFast_Run_Reward& reply);
    AutoFightScreen::Slot* slotOf(const FightHP& f);

    AutoFight& fight_;
    struct Layer {
        std::shared_ptr<EffectRender> layer;
        rt::Connection frames;
    };
    std::vector<Layer> layerLinks_;
    std::vector<std::shared_ptr<EffectRender>> layers_;
    // A damage label back from its flight goes to the idle ones.
    void land(rt::TextField* label);
    std::vector<std::shared_ptr<rt::TextField>> numbers_;  // idle damage labels
    std::vector<std::shared_ptr<rt::TextField>> flying_;   // damage labels in the air
};

}  // namespace game
