#pragma once
#include <string>

#include "game/network/packets/classes/ServerInfo.h"

namespace devserver {

// One entry of the account server's list.
inline game::ServerInfo makeServerInfo(int group, int id, const std::string& name, int state = 0, int openTime = 0) {
    game::ServerInfo s;
    s.groupID = group;
    s.serverID = id;
    s.serverName = name;
    s.dwPlayerLoginState = state;
    s.dwOpenServerTime = openTime;
    return s;
}

}  // namespace devserver
