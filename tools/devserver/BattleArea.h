#pragma once
// The development server's answers to the idle battle.
#include "devserver/DevServer.h"

namespace devserver {

// True when the message is one of the idle battle's and was answered.
bool handleBattle(DevServer& server, DevServer::Exchange& ex, const game::GNetPacket& msg);
void installBattleArea(DevServer& server);

}  // namespace devserver
