#pragma once
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

// The guild stub: "spr_GuildScreen" of the library "Guild"; every button raises btnSignal
// with its name. No close button: the back key or the main menu leaves it.
class GuildScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "GuildScreen";
    static constexpr const char* kLayout = "Guild";

    GuildScreen();

    std::shared_ptr<rt::Signal<std::string>> btnSignal;

protected:
    void initialize() override;
};

}  // namespace game
