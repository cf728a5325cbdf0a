#pragma once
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
class HeroFightInfo;
class TurntableList;

// The home screen: the carousel of the line-up's heroes, the line-up's fight value, the
// award and fortune buttons of "huodong" (lit while something can be had), the bag, mail
// and chat buttons with their badges, and the buttons to the other areas. Layout "Index",
// symbol "spr_index". A tap on a button of the content or of "huodong" raises btnSignal
// with its name; a tap on a carousel card raises heroSignal with its hero.
//
// Its first build raises initializeEvent() (the "initialize" event): the hook the notice
// screen that closes onto it after login waits on to decide on the new-player guide.
class IndexScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "IndexScreen";
    static constexpr const char* kLayout = "Index";
    static constexpr double kTurnWidth = 230, kTurnHeight = 120;
    static constexpr float kTurnX = 260, kTurnY = 370;

    IndexScreen();
    ~IndexScreen() override;

    std::shared_ptr<rt::Signal<std::string>> btnSignal;
    std::shared_ptr<rt::Signal<std::shared_ptr<HeroFightInfo>>> heroSignal;
    std::shared_ptr<TurntableList> turntableList;
    std::vector<std::shared_ptr<HeroFightInfo>> activeHero;
    rt::TextField* Label_fight = nullptr;

    // The button of that name, a child of the content or of "huodong"; null before the
    // screen is built.
    FendraButton* button(const std::string& name) const;
    // The carousel's card of a hero: the card sprite of the home layout with its name and level.
    rt::DisplayObjectPtr heroCard(const HeroFightInfo& hero) const;

protected:
    void initialize() override;

private:
    std::vector<FendraButton*> buttons_;
};

}  // namespace game
