#pragma once
// The report of a world boss's last period. The field ids skip 4, 6 and 9.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Record.h"

namespace game {

class SBosswarPriorPeriodToClient : public GNetRecord<SBosswarPriorPeriodToClient> {
public:
    static constexpr const char* SName = "SBosswarPriorPeriodToClient";
    static constexpr int ClassID = 30;
    static constexpr int ID_dwBossDLevel = 1;
    static constexpr int ID_dwBossDTime = 2;
    static constexpr int ID_szBossKilllerName = 3;
    static constexpr int ID_szBossHurtName = 5;
    static constexpr int ID_szBossLuckName = 7;
    static constexpr int ID_dwBossKilllerHP = 8;
    static constexpr int ID_dwBossHurtHP = 10;

    std::int32_t dwBossDLevel = 0;
    // seconds
    std::int32_t dwBossDTime = 0;
    std::string szBossKilllerName;
    // top damage dealers, first place first
    std::vector<std::string> szBossHurtName;
    // an empty name stands for nobody
    std::vector<std::string> szBossLuckName;
    std::int32_t dwBossKilllerHP = 0;
    // damage of each top dealer, at its name's index
    std::vector<std::int32_t> dwBossHurtHP;

    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<I32>(ID_dwBossDLevel, "dwBossDLevel", &SBosswarPriorPeriodToClient::dwBossDLevel),
            field<I32>(ID_dwBossDTime, "dwBossDTime", &SBosswarPriorPeriodToClient::dwBossDTime),
            field<Str<37>>(ID_szBossKilllerName, "szBossKilllerName", &SBosswarPriorPeriodToClient::szBossKilllerName),
            field<Arr<Str<37>>>(ID_szBossHurtName, "szBossHurtName", &SBosswarPriorPeriodToClient::szBossHurtName),
            field<Arr<Str<37>>>(ID_szBossLuckName, "szBossLuckName", &SBosswarPriorPeriodToClient::szBossLuckName),
            field<I32>(ID_dwBossKilllerHP, "dwBossKilllerHP", &SBosswarPriorPeriodToClient::dwBossKilllerHP),
            field<Arr<I32>>(ID_dwBossHurtHP, "dwBossHurtHP", &SBosswarPriorPeriodToClient::dwBossHurtHP));
    }

    // Declared widths: a name list gives one name's width, the damage list three values.
    static const char* GetMessage(int fieldId) {
        switch (fieldId) {
            case ID_dwBossDLevel:
            case ID_dwBossDTime:
            case ID_dwBossKilllerHP:
                return "4";
            case ID_szBossKilllerName:
            case ID_szBossHurtName:
            case ID_szBossLuckName:
                return "37";
            case ID_dwBossHurtHP:
                return "12";
            default:
                return nullptr;
        }
    }
};

}  // namespace game
