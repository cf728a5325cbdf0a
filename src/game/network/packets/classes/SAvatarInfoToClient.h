/*
 * Describes the player's character as one flat record of a name and 52 integers. The ID_ constants
 * give the numbers the server uses, the members hold the values, and Fields() joins the two with a
 * name string and a wire type, so GNetRecord can work from the tuple. The three lists run in the
 * same order, which makes a missing or doubled entry easy to spot. An added value needs a line in
 * each list, and its id has to be the server's, not simply the next free number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/network/api/Record.h"

namespace game {

// The player's character (245 bytes on the wire). Field ids are the server's numbering:
// they start at 2 and there are none for 1, 49 and 55. llFreeHeroDrawoffTimeNext is 32-bit
// on the wire despite its name.
class SAvatarInfoToClient : public GNetRecord<SAvatarInfoToClient> {
public:
    static constexpr const char* SName = "SAvatarInfoToClient";
    // Differs from the ClassID of the other records here, which matters because field ids repeat
    // between classes: id 5 is dwPlayerLevel here but dwConsumptionGold in SAccountInfoToClient. A
    // field id means something only together with its class.
    static constexpr int ClassID = 3;
    // First id and first tuple entry, so up to id 48 the tuple position, counted from zero, is the
    // id minus 2: ID_dwMoney, 9, is at position 7.
    static constexpr int ID_szPlayerName = 2;
    static constexpr int ID_dwHeadPic = 3;
    static constexpr int ID_dwFirstHeroID = 4;
    static constexpr int ID_dwPlayerLevel = 5;
    static constexpr int ID_dwExp = 6;
    static constexpr int ID_dwPrestige = 7;
    static constexpr int ID_dwPower = 8;
    static constexpr int ID_dwMoney = 9;
    static constexpr int ID_dwSectionID = 10;
    static constexpr int ID_dwMapID = 11;
    static constexpr int ID_dwPVPScore = 12;
    static constexpr int ID_dwBuyPowerCount = 13;
    static constexpr int ID_dwPVPCount = 14;
    static constexpr int ID_dwDescoverySurplus = 15;
    static constexpr int ID_dwBuyDescoveryCount = 16;
    static constexpr int ID_dwLoginRewardState = 17;
    static constexpr int ID_dwLoginSign = 18;
    static constexpr int ID_dwAddPowerActive = 19;
    static constexpr int ID_dwAddMoneyActive = 20;
    static constexpr int ID_dwUpgradeActive = 21;
    static constexpr int ID_dwHasEnhanceMorale = 22;
    static constexpr int ID_dwAirBorneActive_CardFlags = 23;
    // Card n has the id 23 + n, for example 27 for card 4, so the six cards take 24 to 29 in one
    // run right after the flags.
    static constexpr int ID_dwAirBorneActive_Card_1 = 24;
    static constexpr int ID_dwAirBorneActive_Card_2 = 25;
    static constexpr int ID_dwAirBorneActive_Card_3 = 26;
    static constexpr int ID_dwAirBorneActive_Card_4 = 27;
    static constexpr int ID_dwAirBorneActive_Card_5 = 28;
    static constexpr int ID_dwAirBorneActive_Card_6 = 29;
    static constexpr int ID_dwGrabSurplus = 30;
    static constexpr int ID_dwBuyGrabCount = 31;
    static constexpr int ID_dwPurgatorySectionID = 32;
    static constexpr int ID_dwPurgatoryMapID = 33;
    static constexpr int ID_dwNewerGuideID = 34;
    static constexpr int ID_dwBuyPVPCount = 35;
    static constexpr int ID_dwContinuous = 36;
    static constexpr int ID_dwConsumptionMoney = 37;
    static constexpr int ID_dwMight = 38;
    static constexpr int ID_dwLeaveTime = 39;
    static constexpr int ID_dwLevelupTime = 40;
    static constexpr int ID_dwAddPowerTime = 41;
    // A value and its Time partner have no fixed distance between their ids: dwPVPScore 12 and
    // dwPVPScoreTime 42 are 30 apart, dwPVPCount 14 and dwPVPCountTime 43 only 29. Use the
    // constants rather than computing one id from another.
    static constexpr int ID_dwPVPScoreTime = 42;
    static constexpr int ID_dwPVPCountTime = 43;
    static constexpr int ID_dwDescoveryTime = 44;
    static constexpr int ID_dwGrabTime = 45;
    static constexpr int ID_dwSign = 46;
    static constexpr int ID_llFreeHeroDrawoffTimeNext = 47;
    static constexpr int ID_dwPVP_MIN_Record = 48;
    // One id is passed over before this, so from here the tuple position is the id minus 3: 50 is
    // at position 47 and 54 at 51.
    static constexpr int ID_dwOfflineSectionID = 50;
    static constexpr int ID_dwBuyFastFightCount = 51;
    static constexpr int ID_dwBossSurplus = 52;
    static constexpr int ID_dwBuyBossFightCount = 53;
    static constexpr int ID_dwIsCosePointOut = 54;
    // After a second skipped id the difference grows to 4, which puts id 56 at position 52, the
    // last of 53 entries.
    static constexpr int ID_dwAutoSmelting = 56;

    // Needs no initializer, since std::string starts out empty on its own. It also keeps the
    // object from being a plain block of bytes, so a record can't be filled or sent by copying its
    // memory; it has to go field by field.
    std::string szPlayerName;
    // Without the zeros, a default-initialized record would hold indeterminate integers. They also
    // mean that a zero doesn't tell whether the value arrived as zero or was not set yet.
    std::int32_t dwHeadPic = 0;
    std::int32_t dwFirstHeroID = 0;
    std::int32_t dwPlayerLevel = 0;
    std::int32_t dwExp = 0;
    std::int32_t dwPrestige = 0;
    std::int32_t dwPower = 0;
    // Money is kept in this record, while dwGold belongs to SAccountInfoToClient; the consumption
    // values are split the same way, dwConsumptionMoney here and dwConsumptionGold there.
    std::int32_t dwMoney = 0;
    // Paired with dwMapID, as dwPurgatorySectionID is with dwPurgatoryMapID. The third section id,
    // dwOfflineSectionID, has no map id next to it.
    std::int32_t dwSectionID = 0;
    std::int32_t dwMapID = 0;
    std::int32_t dwPVPScore = 0;
    std::int32_t dwBuyPowerCount = 0;
    std::int32_t dwPVPCount = 0;
    std::int32_t dwDescoverySurplus = 0;
    std::int32_t dwBuyDescoveryCount = 0;
    std::int32_t dwLoginRewardState = 0;
    std::int32_t dwLoginSign = 0;
    std::int32_t dwAddPowerActive = 0;
    std::int32_t dwAddMoneyActive = 0;
    std::int32_t dwUpgradeActive = 0;
    std::int32_t dwHasEnhanceMorale = 0;
    // One integer beside six cards, whereas SAirBorneInfoToClient gives each card its own
    // dwCardsFlag.
    std::int32_t dwAirBorneActive_CardFlags = 0;
    // Six separate members, each with an id and a name of its own, not an array. Code that loops
    // over the cards needs a table of member pointers or has to spell out the six names.
    std::int32_t dwAirBorneActive_Card_1 = 0;
    std::int32_t dwAirBorneActive_Card_2 = 0;
    std::int32_t dwAirBorneActive_Card_3 = 0;
    std::int32_t dwAirBorneActive_Card_4 = 0;
    std::int32_t dwAirBorneActive_Card_5 = 0;
    std::int32_t dwAirBorneActive_Card_6 = 0;
    std::int32_t dwGrabSurplus = 0;
    std::int32_t dwBuyGrabCount = 0;
    std::int32_t dwPurgatorySectionID = 0;
    std::int32_t dwPurgatoryMapID = 0;
    std::int32_t dwNewerGuideID = 0;
    std::int32_t dwBuyPVPCount = 0;
    std::int32_t dwContinuous = 0;
    std::int32_t dwConsumptionMoney = 0;
    std::int32_t dwMight = 0;
    std::int32_t dwLeaveTime = 0;
    std::int32_t dwLevelupTime = 0;
    std::int32_t dwAddPowerTime = 0;
    std::int32_t dwPVPScoreTime = 0;
    std::int32_t dwPVPCountTime = 0;
    std::int32_t dwDescoveryTime = 0;
    std::int32_t dwGrabTime = 0;
    std::int32_t dwSign = 0;
    // Holds at most 2147483647, being an int32_t. A 64-bit wire type in its entry would turn the
    // 245 bytes into 249.
    std::int32_t llFreeHeroDrawoffTimeNext = 0;
    std::int32_t dwPVP_MIN_Record = 0;
    std::int32_t dwOfflineSectionID = 0;
    std::int32_t dwBuyFastFightCount = 0;
    std::int32_t dwBossSurplus = 0;
    std::int32_t dwBuyBossFightCount = 0;
    std::int32_t dwIsCosePointOut = 0;
    std::int32_t dwAutoSmelting = 0;

    // Returns descriptions, not values: an entry is built from a member pointer, which is the same
    // for all objects. That is why the method can be static and constexpr although the class has a
    // std::string member. The auto return type is deduced from the body, so the tuple's type
    // follows the entries by itself.
    static constexpr auto Fields() {
        using namespace wire;
        // The 245 bytes come from here: Str<37> counts 37 and the 52 I32 entries count 4 each, 208
        // together. The name's width is set only in this entry, as std::string carries no such
        // limit. An I32 entry that pairs an id with the wrong integer member still compiles,
        // because those members share one type, so check the three names on a line against each
        // other.
        return std::make_tuple(field<Str<37>>(ID_szPlayerName, "szPlayerName", &SAvatarInfoToClient::szPlayerName),
                               field<I32>(ID_dwHeadPic, "dwHeadPic", &SAvatarInfoToClient::dwHeadPic),
                               field<I32>(ID_dwFirstHeroID, "dwFirstHeroID", &SAvatarInfoToClient::dwFirstHeroID),
                               field<I32>(ID_dwPlayerLevel, "dwPlayerLevel", &SAvatarInfoToClient::dwPlayerLevel),
                               field<I32>(ID_dwExp, "dwExp", &SAvatarInfoToClient::dwExp),
                               field<I32>(ID_dwPrestige, "dwPrestige", &SAvatarInfoToClient::dwPrestige),
                               field<I32>(ID_dwPower, "dwPower", &SAvatarInfoToClient::dwPower),
                               field<I32>(ID_dwMoney, "dwMoney", &SAvatarInfoToClient::dwMoney),
                               field<I32>(ID_dwSectionID, "dwSectionID", &SAvatarInfoToClient::dwSectionID),
                               field<I32>(ID_dwMapID, "dwMapID", &SAvatarInfoToClient::dwMapID),
                               field<I32>(ID_dwPVPScore, "dwPVPScore", &SAvatarInfoToClient::dwPVPScore),
                               field<I32>(ID_dwBuyPowerCount, "dwBuyPowerCount", &SAvatarInfoToClient::dwBuyPowerCount),
                               field<I32>(ID_dwPVPCount, "dwPVPCount", &SAvatarInfoToClient::dwPVPCount),
                               field<I32>(ID_dwDescoverySurplus, "dwDescoverySurplus", &SAvatarInfoToClient::dwDescoverySurplus),
                               field<I32>(ID_dwBuyDescoveryCount, "dwBuyDescoveryCount", &SAvatarInfoToClient::dwBuyDescoveryCount),
                               field<I32>(ID_dwLoginRewardState, "dwLoginRewardState", &SAvatarInfoToClient::dwLoginRewardState),
                               field<I32>(ID_dwLoginSign, "dwLoginSign", &SAvatarInfoToClient::dwLoginSign),
                               field<I32>(ID_dwAddPowerActive, "dwAddPowerActive", &SAvatarInfoToClient::dwAddPowerActive),
                               field<I32>(ID_dwAddMoneyActive, "dwAddMoneyActive", &SAvatarInfoToClient::dwAddMoneyActive),
                               field<I32>(ID_dwUpgradeActive, "dwUpgradeActive", &SAvatarInfoToClient::dwUpgradeActive),
                               field<I32>(ID_dwHasEnhanceMorale, "dwHasEnhanceMorale", &SAvatarInfoToClient::dwHasEnhanceMorale),
                               field<I32>(ID_dwAirBorneActive_CardFlags, "dwAirBorneActive_CardFlags", &SAvatarInfoToClient::dwAirBorneActive_CardFlags),
                               field<I32>(ID_dwAirBorneActive_Card_1, "dwAirBorneActive_Card_1", &SAvatarInfoToClient::dwAirBorneActive_Card_1),
                               field<I32>(ID_dwAirBorneActive_Card_2, "dwAirBorneActive_Card_2", &SAvatarInfoToClient::dwAirBorneActive_Card_2),
                               field<I32>(ID_dwAirBorneActive_Card_3, "dwAirBorneActive_Card_3", &SAvatarInfoToClient::dwAirBorneActive_Card_3),
                               field<I32>(ID_dwAirBorneActive_Card_4, "dwAirBorneActive_Card_4", &SAvatarInfoToClient::dwAirBorneActive_Card_4),
                               field<I32>(ID_dwAirBorneActive_Card_5, "dwAirBorneActive_Card_5", &SAvatarInfoToClient::dwAirBorneActive_Card_5),
                               field<I32>(ID_dwAirBorneActive_Card_6, "dwAirBorneActive_Card_6", &SAvatarInfoToClient::dwAirBorneActive_Card_6),
                               field<I32>(ID_dwGrabSurplus, "dwGrabSurplus", &SAvatarInfoToClient::dwGrabSurplus),
                               field<I32>(ID_dwBuyGrabCount, "dwBuyGrabCount", &SAvatarInfoToClient::dwBuyGrabCount),
                               field<I32>(ID_dwPurgatorySectionID, "dwPurgatorySectionID", &SAvatarInfoToClient::dwPurgatorySectionID),
                               field<I32>(ID_dwPurgatoryMapID, "dwPurgatoryMapID", &SAvatarInfoToClient::dwPurgatoryMapID),
                               field<I32>(ID_dwNewerGuideID, "dwNewerGuideID", &SAvatarInfoToClient::dwNewerGuideID),
                               field<I32>(ID_dwBuyPVPCount, "dwBuyPVPCount", &SAvatarInfoToClient::dwBuyPVPCount),
                               field<I32>(ID_dwContinuous, "dwContinuous", &SAvatarInfoToClient::dwContinuous),
                               field<I32>(ID_dwConsumptionMoney, "dwConsumptionMoney", &SAvatarInfoToClient::dwConsumptionMoney),
                               field<I32>(ID_dwMight, "dwMight", &SAvatarInfoToClient::dwMight),
                               field<I32>(ID_dwLeaveTime, "dwLeaveTime", &SAvatarInfoToClient::dwLeaveTime),
                               field<I32>(ID_dwLevelupTime, "dwLevelupTime", &SAvatarInfoToClient::dwLevelupTime),
                               field<I32>(ID_dwAddPowerTime, "dwAddPowerTime", &SAvatarInfoToClient::dwAddPowerTime),
                               field<I32>(ID_dwPVPScoreTime, "dwPVPScoreTime", &SAvatarInfoToClient::dwPVPScoreTime),
                               field<I32>(ID_dwPVPCountTime, "dwPVPCountTime", &SAvatarInfoToClient::dwPVPCountTime),
                               field<I32>(ID_dwDescoveryTime, "dwDescoveryTime", &SAvatarInfoToClient::dwDescoveryTime),
                               field<I32>(ID_dwGrabTime, "dwGrabTime", &SAvatarInfoToClient::dwGrabTime),
                               field<I32>(ID_dwSign, "dwSign", &SAvatarInfoToClient::dwSign),
                               field<I32>(ID_llFreeHeroDrawoffTimeNext, "llFreeHeroDrawoffTimeNext", &SAvatarInfoToClient::llFreeHeroDrawoffTimeNext),
                               field<I32>(ID_dwPVP_MIN_Record, "dwPVP_MIN_Record", &SAvatarInfoToClient::dwPVP_MIN_Record),
                               field<I32>(ID_dwOfflineSectionID, "dwOfflineSectionID", &SAvatarInfoToClient::dwOfflineSectionID),
                               field<I32>(ID_dwBuyFastFightCount, "dwBuyFastFightCount", &SAvatarInfoToClient::dwBuyFastFightCount),
                               field<I32>(ID_dwBossSurplus, "dwBossSurplus", &SAvatarInfoToClient::dwBossSurplus),
                               field<I32>(ID_dwBuyBossFightCount, "dwBuyBossFightCount", &SAvatarInfoToClient::dwBuyBossFightCount),
                               field<I32>(ID_dwIsCosePointOut, "dwIsCosePointOut", &SAvatarInfoToClient::dwIsCosePointOut),
                               field<I32>(ID_dwAutoSmelting, "dwAutoSmelting", &SAvatarInfoToClient::dwAutoSmelting));
    }
};

}  // namespace game
