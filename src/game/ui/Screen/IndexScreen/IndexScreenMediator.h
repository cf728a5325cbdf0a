#pragma once
#include <memory>
#include <string>

#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Wires the home screen's buttons, fills the carousel with the line-up on every show,
// keeps the fight value and the award highlights current, and binds the badges once.
class IndexScreenMediator : public BaseScreenMediatorOf<IndexScreen> {
public:
    using BaseScreenMediatorOf<IndexScreen>::BaseScreenMediatorOf;

    static constexpr const char* kNotOpenText = "功能暂未开放，敬请期待";
    static constexpr std::int32_t kLoginSignLimit = 10000000;

    void onInit() override;
    // What a tap on the home button `name` does.
    void onButton(const std::string& name);
    void onHero(const std::shared_ptr<HeroFightInfo>& hero);
    void refresh();

    // The sound setting of the "设置" question: on with music 1 and effects 0.7, off with 0.
    static void setSound(rt::Injector& in, bool on);
    // Whether the level-gift button is lit: the first unclaimed Upgrade row is reached.
    static bool levelGiftReady(const UserData& user);

private:
    void subscribe() override;
    void bindBadges();
    void askSound();
    void openUserCentre(const std::string& name);
};

}  // namespace game
