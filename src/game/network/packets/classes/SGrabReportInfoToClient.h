/*
 * Describes one report record for the network layer: plain members hold the values, and Fields()
 * lists how each of them is typed on the wire. The class passes itself to GNetRecord, which gives
 * the base access to that list at compile time.
 */
#pragma once
// One plunder report (65 bytes).
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"
#include "game/network/api/Uint64.h"

namespace game {

class SGrabReportInfoToClient : public GNetRecord<SGrabReportInfoToClient> {
public:
    static constexpr const char* SName = "SGrabReportInfoToClient";
    static constexpr int ClassID = 32;
    static constexpr int ID_llAccountID = 1;
    static constexpr int ID_szPlayerName = 2;
    static constexpr int ID_dwInitiative = 3;
    static constexpr int ID_dwCreateTime = 4;
    static constexpr int ID_dwBebrisID = 5;
    static constexpr int ID_dwGrabResult = 6;
    static constexpr int ID_dwHasRevenge = 7;

    // This member and the name rely on the default constructors of their types; the integers are
    // set to 0 here.
    Uint64 llAccountID;
    std::string szPlayerName;
    std::int32_t dwInitiative = 0;
    std::int32_t dwCreateTime = 0;
    std::int32_t dwBebrisID = 0;
    std::int32_t dwGrabResult = 0;
    std::int32_t dwHasRevenge = 0;

    static constexpr auto Fields() {
        using namespace wire;
        // 8 + 37 + 5 * 4 = 65 bytes. The name takes its full 37 bytes however short it is, so the
        // record size is fixed.
        return std::make_tuple(field<U64>(ID_llAccountID, "llAccountID", &SGrabReportInfoToClient::llAccountID),
                               field<Str<37>>(ID_szPlayerName, "szPlayerName", &SGrabReportInfoToClient::szPlayerName),
                               field<I32>(ID_dwInitiative, "dwInitiative", &SGrabReportInfoToClient::dwInitiative),
                               field<I32>(ID_dwCreateTime, "dwCreateTime", &SGrabReportInfoToClient::dwCreateTime),
                               field<I32>(ID_dwBebrisID, "dwBebrisID", &SGrabReportInfoToClient::dwBebrisID),
                               field<I32>(ID_dwGrabResult, "dwGrabResult", &SGrabReportInfoToClient::dwGrabResult),
                               field<I32>(ID_dwHasRevenge, "dwHasRevenge", &SGrabReportInfoToClient::dwHasRevenge));
    }
};

}  // namespace game
