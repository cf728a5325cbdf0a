#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

// The first-hero choice: every button among the direct children of "spr_creatHeroScreen"
// (layout library "login"), check boxes included, raises creatPlayerSignal with its
// instance name when pressed. Built once for the run.
class CreatHeroScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "CreatHeroScreen";
    static constexpr const char* kLayout = "login";

    CreatHeroScreen();

    std::shared_ptr<rt::Signal<std::string>> creatPlayerSignal;

protected:
    void initialize() override;
};

}  // namespace game
