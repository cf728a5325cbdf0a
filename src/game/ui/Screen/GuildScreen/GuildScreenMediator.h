#pragma once
#include <string>

#include "game/ui/Screen/GuildScreen/GuildScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// The guild feature is not there: only "btn_ghzb" answers, with the toast kNotOpen.
class GuildScreenMediator : public BaseScreenMediatorOf<GuildScreen> {
public:
    static constexpr const char* kNotOpen = "暂未开启";
    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onButton(const std::string& name);
};

}  // namespace game
