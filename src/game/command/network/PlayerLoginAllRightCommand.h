#pragma once
#include <cstdint>
#include <string>

#include "game/command/network/NetworkCommand.h"
#include "runtime/context/Command.h"

namespace game {

class AutoFight;
class UserData;

// The end of the login's data sync: the idle battle's fight starts and results go to the
// server (fight start 28_46; PVE wins 28_1, arena 36_5, plunder 28_29, world-boss hits
// 28_18, exploration runs 34_3), the battle starts, the login is complete, the role is
// reported to the store channel that wants it, and the first screens open. It lives on
// through its listeners on the battle's signals until the reset to login ends the session.
class PlayerLoginAllRightCommand : public rt::Command, public NetworkCommand {
public:
    explicit PlayerLoginAllRightCommand(rt::Injector& injector);
    void execute();

    // The role report's JSON text (keys roleId, roleName, roleLevel, zoneId, zoneName).
    static std::string roleJson(const UserData& userData);

private:
    void onStartFight(int kind, std::int32_t section);
    void onAward(std::int32_t mapId, std::int32_t section, bool opponent, bool won, std::int32_t hit, bool boss);
    // The drops of a reward reply: logged while the next fight has not begun.
    template <class Reply>
    void onReward(const Reply& reply);

    AutoFight& fight_;
    UserData& userData_;
};

}  // namespace game
