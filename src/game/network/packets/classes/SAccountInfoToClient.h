/*
 * Describes the account's money state as a record: plain integers hold the values, and Fields()
 * ties each one to its numeric id, its name and its wire type. The class hands itself to
 * GNetRecord as the template argument, so the base can reach Fields() and the constants without
 * virtual calls. A new value needs three parts: an ID_ constant, a member and an entry in
 * Fields().
 */
#pragma once
#include <cstdint>

#include "game/network/api/Record.h"

namespace game {

// The account's money state (32 bytes). Field ids 1 to 6, then 16 and 17;
// llMonthCardFinishTime is 32-bit on the wire despite its name.
class SAccountInfoToClient : public GNetRecord<SAccountInfoToClient> {
public:
    static constexpr const char* SName = "SAccountInfoToClient";
    static constexpr int ClassID = 4;
    static constexpr int ID_dwGold = 1;
    static constexpr int ID_dwVIPLevel = 2;
    static constexpr int ID_dwTotalConsumption = 3;
    static constexpr int ID_dwCountConsumption = 4;
    static constexpr int ID_dwConsumptionGold = 5;
    static constexpr int ID_dwRestitutionMultiplying = 6;
    // The ids jump from 6 to 16, so an id is no index: 16 sits at tuple position 6 and 17 at
    // position 7, counted from zero.
    static constexpr int ID_dwFirstDepositFlag = 16;
    static constexpr int ID_llMonthCardFinishTime = 17;

    std::int32_t dwGold = 0;
    std::int32_t dwVIPLevel = 0;
    std::int32_t dwTotalConsumption = 0;
    std::int32_t dwCountConsumption = 0;
    std::int32_t dwConsumptionGold = 0;
    std::int32_t dwRestitutionMultiplying = 0;
    std::int32_t dwFirstDepositFlag = 0;
    // Its width agrees with its I32 entry; eight such values give the 32 bytes, and a 64-bit wire
    // type here would make it 36.
    std::int32_t llMonthCardFinishTime = 0;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I32>(ID_dwGold, "dwGold", &SAccountInfoToClient::dwGold),
                               field<I32>(ID_dwVIPLevel, "dwVIPLevel", &SAccountInfoToClient::dwVIPLevel),
                               field<I32>(ID_dwTotalConsumption, "dwTotalConsumption", &SAccountInfoToClient::dwTotalConsumption),
                               field<I32>(ID_dwCountConsumption, "dwCountConsumption", &SAccountInfoToClient::dwCountConsumption),
                               field<I32>(ID_dwConsumptionGold, "dwConsumptionGold", &SAccountInfoToClient::dwConsumptionGold),
                               field<I32>(ID_dwRestitutionMultiplying, "dwRestitutionMultiplying", &SAccountInfoToClient::dwRestitutionMultiplying),
                               field<I32>(ID_dwFirstDepositFlag, "dwFirstDepositFlag", &SAccountInfoToClient::dwFirstDepositFlag),
                               field<I32>(ID_llMonthCardFinishTime, "llMonthCardFinishTime", &SAccountInfoToClient::llMonthCardFinishTime));
    }
};

}  // namespace game
