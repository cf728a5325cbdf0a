/*
 * Describes one server entry as a fixed-size record that mixes 16-bit and 32-bit integers with a
 * name.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/network/api/Record.h"

namespace game {

// One game server of the account server's list (37 bytes on the wire).
class ServerInfo : public GNetRecord<ServerInfo> {
public:
    static constexpr const char* SName = "ServerInfo";
    static constexpr int ClassID = 1;
    static constexpr int ID_groupID = 1;
    static constexpr int ID_serverID = 2;
    static constexpr int ID_serverName = 3;
    static constexpr int ID_dwPlayerLoginState = 4;
    static constexpr int ID_dwOpenServerTime = 5;

    // This and serverID are held in 32 bits but travel in 16, so a value to be sent must fit in
    // two bytes.
    std::int32_t groupID = 0;
    std::int32_t serverID = 0;
    std::string serverName;
    std::int32_t dwPlayerLoginState = 0;
    std::int32_t dwOpenServerTime = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // 2 + 2 + 25 + 4 + 4 = 37 bytes. Typing either id as I32 to match its member would add 2
        // bytes and shift everything after it.
        return std::make_tuple(field<I16>(ID_groupID, "groupID", &ServerInfo::groupID),
                               field<I16>(ID_serverID, "serverID", &ServerInfo::serverID),
                               field<Str<25>>(ID_serverName, "serverName", &ServerInfo::serverName),
                               field<I32>(ID_dwPlayerLoginState, "dwPlayerLoginState", &ServerInfo::dwPlayerLoginState),
                               field<I32>(ID_dwOpenServerTime, "dwOpenServerTime", &ServerInfo::dwOpenServerTime));
    }
};

}  // namespace game
