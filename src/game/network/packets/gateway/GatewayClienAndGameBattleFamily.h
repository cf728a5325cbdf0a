/*
 * Declares the messages that client and game server exchange about battles as plain structs that
 * describe their own layout. Each struct passes itself, the family tag and its message number to
 * GNetMessage, and Fields() returns a tuple that ties a field name and a wire type to a member.
 * Code holding that tuple can read or fill a message without knowing its members by name. The
 * registrar at the end gathers the message types into one list. Nothing in the types links a
 * request to its reply: the pairing lives in the numbers and comments, so handlers must keep track
 * of what they asked for.
 */
#pragma once
// Family 28: the idle battle's reports and rewards, perfect clears, the world boss, plunder,
// per-map fight counts, the might check, offline reward, fast run and the idle chapter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SBossRankInfo.h"
#include "game/network/packets/classes/SBosswarPriorPeriodToClient.h"
#include "game/network/packets/classes/SGrabPlayerInfoToClient.h"
#include "game/network/packets/classes/SGrabReportInfoToClient.h"
#include "game/network/packets/classes/SPVEHitCountInfo.h"

namespace game {

// Tag type without instance data, passed to every message of the family as a template argument.
// Whatever receives it can read the family's number and names at compile time, so all the messages
// take them from this one place.
struct ClienAndGameBattle {
    // First half of a message's number; the second half is the last template argument of
    // GNetMessage. For example, 28 here and 9 there make the message that the comments call 28_9.
    // Changing this value moves the whole family at once.
    static constexpr int kId = 28;
    static constexpr std::string_view kSide = "Gateway";
    // Joined as kSide, kPart, an underscore and SName, the names spell the struct name: "Gateway",
    // "ClienAndGameBattle" and "Clien2GameBossInfo" give
    // GatewayClienAndGameBattle_Clien2GameBossInfo. The spelling "Clien" is part of that pattern,
    // so correcting it in one place alone would break the match.
    static constexpr std::string_view kPart = "ClienAndGameBattle";
};

// 28_1 win report of a fight against monsters; reply 28_2. dwStar is always 3.
struct GatewayClienAndGameBattle_Clien2GameBattlePveAward
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameBattlePveAward, ClienAndGameBattle, 1> {
    using Self = GatewayClienAndGameBattle_Clien2GameBattlePveAward;
    // Repeats the struct name after its prefix as free text. The compiler doesn't compare the two,
    // so renaming a struct leaves this string unchanged unless it is edited too.
    static constexpr const char* SName = "Clien2GameBattlePveAward";
    // The account id is the first entry of every tuple in this family. It has no initializer here,
    // unlike the numeric members, so its starting value is whatever the default constructor of
    // Uint64 gives.
    Uint64 AccountID;
    std::int32_t dwPVEMapID = 0;
    // The default is 0, not the 3 that the report is meant to carry, so the sender has to set it
    // explicitly.
    std::int32_t dwStar = 0;
    std::int32_t dwSectionID = 0;
    std::int32_t dwhurt = 0;
    // Needs no instance: the tuple holds names and member pointers, and a caller applies each
    // pointer to the message it has in hand. A member added to the struct without an entry here
    // still compiles but stays invisible to code that works through Fields(). GNetMessage is
    // instantiated while this struct is still incomplete, so it can reach Fields() only from code
    // instantiated later, such as the bodies of its member functions.
    static constexpr auto Fields() {
        using namespace wire;
        // Entries follow the order of the members: AccountID is entry 0, dwStar entry 2 and
        // dwSectionID entry 3. Types don't protect against a mix-up, because the last four members
        // are all int32. With dwStar 3 and dwSectionID 12, crossing those two pointers would still
        // compile and would present 12 stars in section 3.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwPVEMapID", &Self::dwPVEMapID),
                               field<I32>("dwStar", &Self::dwStar), field<I32>("dwSectionID", &Self::dwSectionID),
                               field<I32>("dwhurt", &Self::dwhurt));
    }
};

// 28_2 the win reward.
struct GatewayClienAndGameBattle_Game2ClienBattleResult
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienBattleResult, ClienAndGameBattle, 2> {
    using Self = GatewayClienAndGameBattle_Game2ClienBattleResult;
    static constexpr const char* SName = "Game2ClienBattleResult";
    Uint64 AccountID;
    // A default-built reply already holds 0, so the value alone can't tell a filled reply from an
    // untouched one. The map and section of 28_1 are not echoed; a handler that needs them must
    // remember what it reported.
    std::int32_t dwResult = 0;
    // Starts empty, so a win without drops looks the same as a list that was never filled.
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        // The nested wire type mirrors the member: Arr for the vector, Rec for the record in it.
        // The same record type is used in 28_30, 28_39 and 28_41, so a change to
        // SBattleDropItemToClient changes all four messages together.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// 28_3 registered only.
struct GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo
    : GNetMessage<GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo, ClienAndGameBattle, 3> {
    using Self = GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo;
    static constexpr const char* SName = "Clien2GamePerfectRewardInfo";
    Uint64 AccountID;
    // A single field is still wrapped in a tuple, so code that walks Fields() meets the same shape
    // here as in the larger messages.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_4 push: the chapters whose perfect-clear reward was claimed.
struct GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo, ClienAndGameBattle, 4> {
    using Self = GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo;
    static constexpr const char* SName = "Game2ClienPerfectRewardInfo";
    Uint64 AccountID;
    // Holds bare chapter ids, not records, so there is no room for a state per chapter: being in
    // the list is the whole information.
    std::vector<std::int32_t> listPerfectRewardInfo;
    static constexpr auto Fields() {
        using namespace wire;
        // Arr<I32> fits the vector of plain integers. Turning the elements into records would need
        // both the member type and this wire type changed together.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<I32>>("listPerfectRewardInfo", &Self::listPerfectRewardInfo));
    }
};

// 28_5 push: one more claimed chapter.
struct GatewayClienAndGameBattle_Game2ClienCreatePerfectReward
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienCreatePerfectReward, ClienAndGameBattle, 5> {
    using Self = GatewayClienAndGameBattle_Game2ClienCreatePerfectReward;
    static constexpr const char* SName = "Game2ClienCreatePerfectReward";
    Uint64 AccountID;
    // One id to add to the chapters known from 28_4. Treating it as a complete new list would lose
    // the chapters claimed earlier: with 1 and 2 known, a push of 3 should leave 1, 2 and 3.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 28_6 perfect-clear claim; reply 28_7.
struct GatewayClienAndGameBattle_Clien2GameBattlePerfectReward
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameBattlePerfectReward, ClienAndGameBattle, 6> {
    using Self = GatewayClienAndGameBattle_Clien2GameBattlePerfectReward;
    static constexpr const char* SName = "Clien2GameBattlePerfectReward";
    Uint64 AccountID;
    // This is the only place in the claim exchange that names the chapter, since the reply doesn't
    // repeat it.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 28_7 answer to the claim in 28_6. It carries a result but no dwSectionID, so the receiver has to
// remember which chapter it claimed; two claims in flight at once could not be told apart by the
// content of their replies.
struct GatewayClienAndGameBattle_Game2ClienBattlePerfectReward
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienBattlePerfectReward, ClienAndGameBattle, 7> {
    using Self = GatewayClienAndGameBattle_Game2ClienBattlePerfectReward;
    static constexpr const char* SName = "Game2ClienBattlePerfectReward";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_8 world-boss state request; reply 28_9.
struct GatewayClienAndGameBattle_Clien2GameBossInfo
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameBossInfo, ClienAndGameBattle, 8> {
    using Self = GatewayClienAndGameBattle_Clien2GameBossInfo;
    static constexpr const char* SName = "Clien2GameBossInfo";
    Uint64 AccountID;
    // Comes back in 28_9, so this reply, unlike many in the family, can be matched to its request
    // by content.
    std::int32_t dwBossID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwBossID", &Self::dwBossID));
    }
};

// 28_9 dwOpenCD is a moment of the server clock, not seconds left.
struct GatewayClienAndGameBattle_Game2ClienBossInfo
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienBossInfo, ClienAndGameBattle, 9> {
    using Self = GatewayClienAndGameBattle_Game2ClienBossInfo;
    static constexpr const char* SName = "Game2ClienBossInfo";
    Uint64 AccountID;
    std::int32_t dwBossID = 0;
    std::int32_t dwCurLevel = 0;
    // Signed 32-bit, so the largest health that fits is 2147483647. Scaling to a percentage in the
    // same type overflows much earlier: dwCurBossHP * 100 goes past the limit once the health
    // exceeds 21474836, so widen the value first.
    std::int32_t dwCurBossHP = 0;
    // A default-built message has 0 here, so code that divides current by maximum health must
    // handle that case. Integer division also loses the share: 500 / 2000 gives 0, where a
    // floating-point division gives 0.25.
    std::int32_t dwMaxBossHP = 0;
    // Attack and health boosts are separate values. The boost reply 28_11 holds neither, so the
    // figures after a boost have to come from a message such as this one.
    std::int32_t dwEnhanceMoraleAttack = 0;
    std::int32_t dwEnhanceMoraleHP = 0;
    // Subtract the server clock to get the time left: with the clock at 1000 and a value of 1600,
    // 600 remain. A value at or below the clock means the moment has passed. Showing the field
    // directly, or comparing it with the device's own clock, would give a wrong countdown.
    std::int32_t dwOpenCD = 0;
    std::int32_t dwHitCD = 0;
    std::int32_t dwHurt = 0;
    std::int32_t dwRank = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Ten of the eleven entries are I32, so neither the member pointers nor the wire types
        // reveal two entries in the wrong order. Compare this list with the members by eye
        // whenever one is inserted or moved.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwBossID", &Self::dwBossID),
                               field<I32>("dwCurLevel", &Self::dwCurLevel),
                               field<I32>("dwCurBossHP", &Self::dwCurBossHP),
                               field<I32>("dwMaxBossHP", &Self::dwMaxBossHP),
                               field<I32>("dwEnhanceMoraleAttack", &Self::dwEnhanceMoraleAttack),
                               field<I32>("dwEnhanceMoraleHP", &Self::dwEnhanceMoraleHP),
                               field<I32>("dwOpenCD", &Self::dwOpenCD), field<I32>("dwHitCD", &Self::dwHitCD),
                               field<I32>("dwHurt", &Self::dwHurt), field<I32>("dwRank", &Self::dwRank));
    }
};

// 28_10 morale boost; reply 28_11.
struct GatewayClienAndGameBattle_Clien2GameEnhanceMorale
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameEnhanceMorale, ClienAndGameBattle, 10> {
    using Self = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
    static constexpr const char* SName = "Clien2GameEnhanceMorale";
    Uint64 AccountID;
    // Selects the boost by number. The default 0 is sent if the caller doesn't set it, and the
    // reply doesn't say which type it answers.
    std::int32_t dwEnhanceType = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwEnhanceType", &Self::dwEnhanceType));
    }
};

// 28_11 answer to the boost request in 28_10. Only the result comes back, neither the chosen
// dwEnhanceType nor the new boost values, so the caller keeps the choice itself until the reply
// arrives.
struct GatewayClienAndGameBattle_Game2ClienEnhanceMorale
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienEnhanceMorale, ClienAndGameBattle, 11> {
    using Self = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;
    static constexpr const char* SName = "Game2ClienEnhanceMorale";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_12 registered only.
struct GatewayClienAndGameBattle_Clien2GameAutomatic
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameAutomatic, ClienAndGameBattle, 12> {
    using Self = GatewayClienAndGameBattle_Clien2GameAutomatic;
    static constexpr const char* SName = "Clien2GameAutomatic";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_13 registered only.
struct GatewayClienAndGameBattle_Game2ClienAutomatic
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienAutomatic, ClienAndGameBattle, 13> {
    using Self = GatewayClienAndGameBattle_Game2ClienAutomatic;
    static constexpr const char* SName = "Game2ClienAutomatic";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_14 last-period report request; reply 28_15.
struct GatewayClienAndGameBattle_Clien2GamePriorPeriod
    : GNetMessage<GatewayClienAndGameBattle_Clien2GamePriorPeriod, ClienAndGameBattle, 14> {
    using Self = GatewayClienAndGameBattle_Clien2GamePriorPeriod;
    static constexpr const char* SName = "Clien2GamePriorPeriod";
    Uint64 AccountID;
    // The boss is chosen per request, so reports for two bosses take two requests.
    std::int32_t dwBossID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwBossID", &Self::dwBossID));
    }
};

// 28_15 answer to 28_14, with the whole report packed into one nested record. There is no dwResult
// and no boss id beside it, so everything a handler learns about the past period comes from that
// record.
struct GatewayClienAndGameBattle_Game2ClienPriorPeriod
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienPriorPeriod, ClienAndGameBattle, 15> {
    using Self = GatewayClienAndGameBattle_Game2ClienPriorPeriod;
    static constexpr const char* SName = "Game2ClienPriorPeriod";
    Uint64 AccountID;
    // Held by value, so it exists even in a message that was never filled. There is no null to
    // test for a missing report.
    SBosswarPriorPeriodToClient stBosswarPriorPeriodToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // Rec without Arr means exactly one nested record. Its inner layout belongs to
        // SBosswarPriorPeriodToClient, so fields are added there and this entry stays as it is.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Rec<SBosswarPriorPeriodToClient>>("stBosswarPriorPeriodToClient",
                                                                       &Self::stBosswarPriorPeriodToClient));
    }
};

// 28_16 registered only.
struct GatewayClienAndGameBattle_Clien2GameEnterBosswar
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameEnterBosswar, ClienAndGameBattle, 16> {
    using Self = GatewayClienAndGameBattle_Clien2GameEnterBosswar;
    static constexpr const char* SName = "Clien2GameEnterBosswar";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_17 registered only.
struct GatewayClienAndGameBattle_Game2ClienEnterBosswar
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienEnterBosswar, ClienAndGameBattle, 17> {
    using Self = GatewayClienAndGameBattle_Game2ClienEnterBosswar;
    static constexpr const char* SName = "Game2ClienEnterBosswar";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Named dwBossLevel here but dwCurLevel in 28_9, so code that looks fields up by name can't
    // treat the two messages alike, although dwCurBossHP is spelled the same in both.
    std::int32_t dwBossLevel = 0;
    std::int32_t dwCurBossHP = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwBossLevel", &Self::dwBossLevel),
                               field<I32>("dwCurBossHP", &Self::dwCurBossHP));
    }
};

// 28_18 world-boss hit tick, dwCutHP 0; reply 28_47.
struct GatewayClienAndGameBattle_Clien2GameCutBossHP
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameCutBossHP, ClienAndGameBattle, 18> {
    using Self = GatewayClienAndGameBattle_Clien2GameCutBossHP;
    static constexpr const char* SName = "Clien2GameCutBossHP";
    Uint64 AccountID;
    // The default already matches the constant 0, so the sender may leave it alone. The message
    // therefore reports that a hit takes place, not how much damage it does. The reply 28_47 has
    // no damage or boss health either; those figures travel in 28_25.
    std::int32_t dwCutHP = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwCutHP", &Self::dwCutHP));
    }
};

// 28_19 push: the boss fight is over.
struct GatewayClienAndGameBattle_GameNotifyClienBossOver
    : GNetMessage<GatewayClienAndGameBattle_GameNotifyClienBossOver, ClienAndGameBattle, 19> {
    using Self = GatewayClienAndGameBattle_GameNotifyClienBossOver;
    static constexpr const char* SName = "GameNotifyClienBossOver";
    // Carries no boss id, outcome or reward, so the receiver must already know which fight it is
    // in.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_20 registered only.
struct GatewayClienAndGameBattle_Clien2GameClearBossHitCD
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameClearBossHitCD, ClienAndGameBattle, 20> {
    using Self = GatewayClienAndGameBattle_Clien2GameClearBossHitCD;
    static constexpr const char* SName = "Clien2GameClearBossHitCD";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_21 registered only.
struct GatewayClienAndGameBattle_Game2ClienClearBossHitCD
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienClearBossHitCD, ClienAndGameBattle, 21> {
    using Self = GatewayClienAndGameBattle_Game2ClienClearBossHitCD;
    static constexpr const char* SName = "Game2ClienClearBossHitCD";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_22 damage ranking request; reply 28_23.
struct GatewayClienAndGameBattle_Clien2GameHurtRankList
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameHurtRankList, ClienAndGameBattle, 22> {
    using Self = GatewayClienAndGameBattle_Clien2GameHurtRankList;
    static constexpr const char* SName = "Clien2GameHurtRankList";
    // The request has no boss id, page or range, so the sender can't narrow the ranking it asks
    // for.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_23 the ranking, place 1 first.
struct GatewayClienAndGameBattle_Game2ClienHurtRankList
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienHurtRankList, ClienAndGameBattle, 23> {
    using Self = GatewayClienAndGameBattle_Game2ClienHurtRankList;
    static constexpr const char* SName = "Game2ClienHurtRankList";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // The order itself carries meaning: index 0 is place 1 and index 9 is place 10. Sorting or
    // filtering the vector before display breaks that link between index and place.
    std::vector<SBossRankInfo> listBossRankInfo;
    static constexpr auto Fields() {
        using namespace wire;
        // The result comes before the list, so a handler can look at it first and need not read
        // failure out of an empty ranking.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBossRankInfo>>>("listBossRankInfo", &Self::listBossRankInfo));
    }
};

// 28_24 registered only: a field update with an i32 field id.
struct GatewayClienAndGameBattle_Game2ClienUpdateBossInfo
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienUpdateBossInfo, ClienAndGameBattle, 24> {
    using Self = GatewayClienAndGameBattle_Game2ClienUpdateBossInfo;
    static constexpr const char* SName = "Game2ClienUpdateBossInfo";
    Uint64 AccountID;
    std::int32_t dwType = 0;
    // One plain value for the field that dwType selects. Two changed fields take two messages, and
    // a value that doesn't fit in 32 bits can't be sent this way.
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwType", &Self::dwType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 28_25 push: a hit on the world boss.
struct GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss, ClienAndGameBattle, 25> {
    using Self = GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
    static constexpr const char* SName = "Game2ClienSomeoneHitBoss";
    Uint64 AccountID;
    // Account of the player who struck, kept apart from AccountID. Both are Uint64, so swapping
    // them compiles and would credit the hit to the wrong player.
    Uint64 llHitAccountID;
    std::string szHitPlayerName;
    // Belongs to the player who struck, while dwSelfHurHP and dwSelfRank below describe the
    // receiver's own standing. Adding this amount to the receiver's total would count another
    // player's damage as their own.
    std::int32_t dwHitPlayerHurHP = 0;
    std::int32_t dwBossID = 0;
    std::int32_t dwBossCurHP = 0;
    std::int32_t dwSelfHurHP = 0;
    std::int32_t dwSelfRank = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Str<37> puts the number 37 into the wire type of the name, while the std::string member
        // has no such bound. Changing the number changes the format rather than a local buffer, so
        // both ends of the connection need the same value.
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID), field<U64>("llHitAccountID", &Self::llHitAccountID),
            field<Str<37>>("szHitPlayerName", &Self::szHitPlayerName),
            field<I32>("dwHitPlayerHurHP", &Self::dwHitPlayerHurHP), field<I32>("dwBossID", &Self::dwBossID),
            field<I32>("dwBossCurHP", &Self::dwBossCurHP), field<I32>("dwSelfHurHP", &Self::dwSelfHurHP),
            field<I32>("dwSelfRank", &Self::dwSelfRank));
    }
};

// 28_26 registered only; dwState 0 leaves, 1 enters.
struct GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain
    : GNetMessage<GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain, ClienAndGameBattle, 26> {
    using Self = GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain;
    static constexpr const char* SName = "Clien2Game0Out1EnterBossMain";
    Uint64 AccountID;
    std::int32_t dwBossID = 0;
    // The default 0 is the leaving state, so a sender that wants to enter must set 1. Forgetting
    // to do so sends a valid message with the opposite meaning.
    std::int32_t dwState = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwBossID", &Self::dwBossID),
                               field<I32>("dwState", &Self::dwState));
    }
};

// 28_27 plunder targets for a treasure; reply 28_28.
struct GatewayClienAndGameBattle_Clien2GameCheckBebris
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameCheckBebris, ClienAndGameBattle, 27> {
    using Self = GatewayClienAndGameBattle_Clien2GameCheckBebris;
    static constexpr const char* SName = "Clien2GameCheckBebris";
    Uint64 AccountID;
    // Not echoed by 28_28, so the caller must remember which treasure the returned targets belong
    // to.
    std::int32_t dwTreasureID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwTreasureID", &Self::dwTreasureID));
    }
};

// 28_28 answer to 28_27 with the players who can be plundered. A handler has both a result and a
// list to look at: a failed request and a search that found nobody may both arrive with no
// entries, and dwResult is the field that can separate them.
struct GatewayClienAndGameBattle_Game2ClienCheckBebris
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienCheckBebris, ClienAndGameBattle, 28> {
    using Self = GatewayClienAndGameBattle_Game2ClienCheckBebris;
    static constexpr const char* SName = "Game2ClienCheckBebris";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // The entries are held by value, so copying the message copies the target records too and a
    // later change to one copy doesn't reach the other.
    std::vector<SGrabPlayerInfoToClient> listGrabPlayerInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
            field<Arr<Rec<SGrabPlayerInfoToClient>>>("listGrabPlayerInfoToClient", &Self::listGrabPlayerInfoToClient));
    }
};

// 28_29 plunder fight report; reply 28_30. dwReportTime is always 0.
struct GatewayClienAndGameBattle_Clien2GameGrabBebris
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameGrabBebris, ClienAndGameBattle, 29> {
    using Self = GatewayClienAndGameBattle_Clien2GameGrabBebris;
    static constexpr const char* SName = "Clien2GameGrabBebris";
    Uint64 AccountID;
    // The player being plundered; AccountID is the one who plunders. The two have the same type,
    // so an exchanged pair passes the compiler and reverses the roles.
    Uint64 llBeGrabAccountID;
    std::int32_t dwBebrisID = 0;
    // Outcome of the fight as the client reports it. It differs from dwResult in 28_30, which is
    // the answer to this report, so the two must not be read as one value.
    std::int32_t dwGrabResult = 0;
    // Already 0 by default and meant to stay so. It still has its entry in Fields(); removing it
    // would move dwhurt from entry 5 to entry 4.
    std::int32_t dwReportTime = 0;
    std::int32_t dwhurt = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID), field<U64>("llBeGrabAccountID", &Self::llBeGrabAccountID),
            field<I32>("dwBebrisID", &Self::dwBebrisID), field<I32>("dwGrabResult", &Self::dwGrabResult),
            field<I32>("dwReportTime", &Self::dwReportTime), field<I32>("dwhurt", &Self::dwhurt));
    }
};

// 28_30 answer to the plunder report in 28_29. It has the same shape as the win reward 28_2, so
// drops from both can go through the same display code, but neither the target nor dwBebrisID is
// repeated here.
struct GatewayClienAndGameBattle_Game2ClienGrabBebris
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienGrabBebris, ClienAndGameBattle, 30> {
    using Self = GatewayClienAndGameBattle_Game2ClienGrabBebris;
    static constexpr const char* SName = "Game2ClienGrabBebris";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// 28_31 buys plunder tries; reply 28_32.
struct GatewayClienAndGameBattle_Clien2GameGrabAddCount
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameGrabAddCount, ClienAndGameBattle, 31> {
    using Self = GatewayClienAndGameBattle_Clien2GameGrabAddCount;
    static constexpr const char* SName = "Clien2GameGrabAddCount";
    // No amount follows, unlike dwCount in 28_44, so the buyer can't state how many tries one
    // request should buy.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_32 answer to 28_31. It tells only how the purchase ended, not how many tries the player now
// has, so a displayed count can't be refreshed from this message alone.
struct GatewayClienAndGameBattle_Game2ClienGrabAddCount
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienGrabAddCount, ClienAndGameBattle, 32> {
    using Self = GatewayClienAndGameBattle_Game2ClienGrabAddCount;
    static constexpr const char* SName = "Game2ClienGrabAddCount";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_33 registered only.
struct GatewayClienAndGameBattle_Clien2GameGrabReport
    : GNetMessage<GatewayClienAndGameBattle_Clien2GameGrabReport, ClienAndGameBattle, 33> {
    using Self = GatewayClienAndGameBattle_Clien2GameGrabReport;
    static constexpr const char* SName = "Clien2GameGrabReport";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_34 registered only.
struct GatewayClienAndGameBattle_Game2ClienGrabReport
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienGrabReport, ClienAndGameBattle, 34> {
    using Self = GatewayClienAndGameBattle_Game2ClienGrabReport;
    static constexpr const char* SName = "Game2ClienGrabReport";
    Uint64 AccountID;
    // No dwResult stands beside this list, so an empty one can't be told from a request that
    // failed.
    std::vector<SGrabReportInfoToClient> listGrabReportInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Rec<SGrabReportInfoToClient>>>("listGrabReportInfoToClient", &Self::listGrabReportInfoToClient));
    }
};

// 28_35 registered only.
struct GatewayClienAndGameBattle_Clien2GamePVECount
    : GNetMessage<GatewayClienAndGameBattle_Clien2GamePVECount, ClienAndGameBattle, 35> {
    using Self = GatewayClienAndGameBattle_Clien2GamePVECount;
    static constexpr const char* SName = "Clien2GamePVECount";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 28_36 push: fights used per map; an empty list clears the counts.
struct GatewayClienAndGameBattle_Game2ClienPVECount
    : GNetMessage<GatewayClienAndGameBattle_Game2ClienPVECount, ClienAndGameBattle, 36> {
    using Self = GatewayClienAndGameBattle_Game2ClienPVECount;
    static constexpr const char* SName = "Game2ClienPVECount";
    Uint64 AccountID;
    // The only list in this family that holds pointers instead of values. Copying the message
    // copies the pointers, so both copies share the same records and an edit through one shows in
    // the other. An element can also be null as far as its type goes. Handlers must not skip an
    // empty list as nothing to do, since it resets the counts.
    std::vector<std::shared_ptr<SPVEHitCountInfo>> listPVEHitCountInfo;
    static constexpr auto Fields() {
        using namespace wire;
        // Shared in the wire type goes with shared_ptr in the member. Switching to plain records
        // means changing both, as the other lists here do with Rec.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<Shared<SPVEHitCountInfo>>>("listPVEHitCountInfo", &Self::listPVEHitCountInfo));
    }
};

// 28_37 might check of the fight board; reply 28_38.
struct GatewayClienAndGameBattle_Client2GameCheckMight
    : GNetMessage<GatewayClienAndGameBattle_Client2GameCheckMight, ClienAndGameBattle, 37> {
    using Self = GatewayClienAndGameBattle_Client2GameCheckMight;
    static constexpr const char* SName = "Client2GameCheckMight";
    // From this message to the end of the family the account field is spelled llAccountID, where
    // 28_1 to 28_36 use AccountID. The string in Fields() differs as well, so a lookup by name
    // needs both spellings, while position 0 works for all.
    Uint64 llAccountID;
    std::int32_t dwBattleRoomType = 0;
    // The sender supplies the might value itself. As a signed 32-bit number it can't exceed
    // 2147483647, so a wider total must be checked before it is stored here.
    std::int32_t dwMight = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwBattleRoomType", &Self::dwBattleRoomType),
                               field<I32>("dwMight", &Self::dwMight));
    }
};

// 28_38 answer to 28_37. Neither the room type nor the might value comes back, so the caller must
// hold on to the board it wanted to open until the result is in.
struct GatewayClienAndGameBattle_Game2ClientCheckMight
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientCheckMight, ClienAndGameBattle, 38> {
    using Self = GatewayClienAndGameBattle_Game2ClientCheckMight;
    static constexpr const char* SName = "Game2ClientCheckMight";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_39 push: what the idle battle won while the player was away.
struct GatewayClienAndGameBattle_Game2ClientOfflineReward
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientOfflineReward, ClienAndGameBattle, 39> {
    using Self = GatewayClienAndGameBattle_Game2ClientOfflineReward;
    static constexpr const char* SName = "Game2ClientOfflineReward";
    Uint64 llAccountID;
    // Default 0, as are the other count and the empty list below, so a message without gains needs
    // no special values.
    std::int32_t dwFightCount = 0;
    // The spelling "Descovery" also stands in the field name string, here and in 28_41. Correcting
    // the member alone would leave the two different.
    std::int32_t dwDescoveryCount = 0;
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        // Same fields as 28_41 but without a result, so the positions shift by one: dwFightCount
        // is entry 1 here and entry 2 there. Code shared by the two messages should pick fields by
        // name or member, not by index.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwFightCount", &Self::dwFightCount),
                               field<I32>("dwDescoveryCount", &Self::dwDescoveryCount),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// 28_40 fast run, dwTime 7200; reply 28_41.
struct GatewayClienAndGameBattle_Client2GameFastRun
    : GNetMessage<GatewayClienAndGameBattle_Client2GameFastRun, ClienAndGameBattle, 40> {
    using Self = GatewayClienAndGameBattle_Client2GameFastRun;
    static constexpr const char* SName = "Client2GameFastRun";
    Uint64 llAccountID;
    // The default is 0, so the sender must set 7200 itself; a message sent as built would ask for
    // a run of 0.
    std::int32_t dwTime = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwTime", &Self::dwTime));
    }
};

// 28_41 answer to the fast run in 28_40. After the result it carries the same counts and drop list
// as the offline reward 28_39, so one view can show both. That push has no result to check,
// whereas here dwResult belongs first, before the counts are taken as a gain.
struct GatewayClienAndGameBattle_Game2ClientFast_Run_Reward
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientFast_Run_Reward, ClienAndGameBattle, 41> {
    using Self = GatewayClienAndGameBattle_Game2ClientFast_Run_Reward;
    static constexpr const char* SName = "Game2ClientFast_Run_Reward";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    std::int32_t dwFightCount = 0;
    std::int32_t dwDescoveryCount = 0;
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwFightCount", &Self::dwFightCount),
                               field<I32>("dwDescoveryCount", &Self::dwDescoveryCount),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// 28_42 idle chapter choice; reply 28_43.
struct GatewayClienAndGameBattle_Client2GameSelectSectionID
    : GNetMessage<GatewayClienAndGameBattle_Client2GameSelectSectionID, ClienAndGameBattle, 42> {
    using Self = GatewayClienAndGameBattle_Client2GameSelectSectionID;
    static constexpr const char* SName = "Client2GameSelectSectionID";
    Uint64 llAccountID;
    // The same field name appears in 28_1, 28_5, 28_6 and 28_46. Here it is the new choice, so
    // keep the old value until the reply has arrived.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 28_43 answer to the chapter choice in 28_42. The chosen dwSectionID isn't repeated, so the
// caller applies its own remembered choice once it has read the result. If the player picks twice
// in quick succession, the replies differ only in their order of arrival.
struct GatewayClienAndGameBattle_Game2ClientSelectSectionID
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientSelectSectionID, ClienAndGameBattle, 43> {
    using Self = GatewayClienAndGameBattle_Game2ClientSelectSectionID;
    static constexpr const char* SName = "Game2ClientSelectSectionID";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_44 buys a chapter-boss fight, dwCount 1; reply 28_45.
struct GatewayClienAndGameBattle_Client2GameBuyBossCount
    : GNetMessage<GatewayClienAndGameBattle_Client2GameBuyBossCount, ClienAndGameBattle, 44> {
    using Self = GatewayClienAndGameBattle_Client2GameBuyBossCount;
    static constexpr const char* SName = "Client2GameBuyBossCount";
    Uint64 llAccountID;
    // Starts at 0, so the sender has to write the 1; an untouched message would ask to buy
    // nothing.
    std::int32_t dwCount = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwCount", &Self::dwCount));
    }
};

// 28_45 answer to the purchase in 28_44. It gives the outcome but no count or remaining fights, so
// the caller combines the result with the dwCount it sent.
struct GatewayClienAndGameBattle_Game2ClientBuyBossCount
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientBuyBossCount, ClienAndGameBattle, 45> {
    using Self = GatewayClienAndGameBattle_Game2ClientBuyBossCount;
    static constexpr const char* SName = "Game2ClientBuyBossCount";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 28_46 sent by the client (despite its name) at each idle fight's start; no reply.
struct GatewayClienAndGameBattle_Game2ClientBeginFight
    : GNetMessage<GatewayClienAndGameBattle_Game2ClientBeginFight, ClienAndGameBattle, 46> {
    using Self = GatewayClienAndGameBattle_Game2ClientBeginFight;
    // Don't choose a handler's direction from this name: going by "Game2Client" would put the
    // message on the receiving side, although the client sends it.
    static constexpr const char* SName = "Game2ClientBeginFight";
    Uint64 llAccountID;
    std::int32_t dwFightType = 0;
    // Says which chapter the fight belongs to. As no reply follows, the sender must not wait for
    // one before it starts the fight.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwFightType", &Self::dwFightType),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 28_47 reply to 28_18, received despite its name; the result comes last.
struct GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD
    : GNetMessage<GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD, ClienAndGameBattle, 47> {
    using Self = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
    // Written in capitals unlike the other names, yet the rule of prefix plus SName still gives
    // the struct name, so it needs no special case.
    static constexpr const char* SName = "CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD";
    Uint64 llAccountID;
    // Stands between the account id and the result. Every other message here that has a dwResult
    // puts it straight after the account id, so code copied from those would read this time as a
    // result code.
    std::int32_t dwNextHitTime = 0;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The entries are account id 0, next hit time 1 and result 2. Both numbers are I32, so
        // swapping them to match the other replies would compile and silently exchange their
        // values.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwNextHitTime", &Self::dwNextHitTime),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// Does its work through the base class, which gets every message type of the family as a template
// argument; the body stays empty. The list runs in numeric order from 28_1 to 28_47 without gaps
// or repeats, and it includes the messages marked "registered only". A new message struct has to
// be declared above this point and added here by hand: leaving it out causes no compile error, but
// the registrar never learns of the type.
struct GatewayClienAndGameBattleFamily
    : FamilyRegistrar<
          GatewayClienAndGameBattle_Clien2GameBattlePveAward, GatewayClienAndGameBattle_Game2ClienBattleResult,
          GatewayClienAndGameBattle_Clien2GamePerfectRewardInfo, GatewayClienAndGameBattle_Game2ClienPerfectRewardInfo,
          GatewayClienAndGameBattle_Game2ClienCreatePerfectReward,
          GatewayClienAndGameBattle_Clien2GameBattlePerfectReward,
          GatewayClienAndGameBattle_Game2ClienBattlePerfectReward, GatewayClienAndGameBattle_Clien2GameBossInfo,
          GatewayClienAndGameBattle_Game2ClienBossInfo, GatewayClienAndGameBattle_Clien2GameEnhanceMorale,
          GatewayClienAndGameBattle_Game2ClienEnhanceMorale, GatewayClienAndGameBattle_Clien2GameAutomatic,
          GatewayClienAndGameBattle_Game2ClienAutomatic, GatewayClienAndGameBattle_Clien2GamePriorPeriod,
          GatewayClienAndGameBattle_Game2ClienPriorPeriod, GatewayClienAndGameBattle_Clien2GameEnterBosswar,
          GatewayClienAndGameBattle_Game2ClienEnterBosswar, GatewayClienAndGameBattle_Clien2GameCutBossHP,
          GatewayClienAndGameBattle_GameNotifyClienBossOver, GatewayClienAndGameBattle_Clien2GameClearBossHitCD,
          GatewayClienAndGameBattle_Game2ClienClearBossHitCD, GatewayClienAndGameBattle_Clien2GameHurtRankList,
          GatewayClienAndGameBattle_Game2ClienHurtRankList, GatewayClienAndGameBattle_Game2ClienUpdateBossInfo,
          GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss, GatewayClienAndGameBattle_Clien2Game0Out1EnterBossMain,
          GatewayClienAndGameBattle_Clien2GameCheckBebris, GatewayClienAndGameBattle_Game2ClienCheckBebris,
          GatewayClienAndGameBattle_Clien2GameGrabBebris, GatewayClienAndGameBattle_Game2ClienGrabBebris,
          GatewayClienAndGameBattle_Clien2GameGrabAddCount, GatewayClienAndGameBattle_Game2ClienGrabAddCount,
          GatewayClienAndGameBattle_Clien2GameGrabReport, GatewayClienAndGameBattle_Game2ClienGrabReport,
          GatewayClienAndGameBattle_Clien2GamePVECount, GatewayClienAndGameBattle_Game2ClienPVECount,
          GatewayClienAndGameBattle_Client2GameCheckMight, GatewayClienAndGameBattle_Game2ClientCheckMight,
          GatewayClienAndGameBattle_Game2ClientOfflineReward, GatewayClienAndGameBattle_Client2GameFastRun,
          GatewayClienAndGameBattle_Game2ClientFast_Run_Reward, GatewayClienAndGameBattle_Client2GameSelectSectionID,
          GatewayClienAndGameBattle_Game2ClientSelectSectionID, GatewayClienAndGameBattle_Client2GameBuyBossCount,
          GatewayClienAndGameBattle_Game2ClientBuyBossCount, GatewayClienAndGameBattle_Game2ClientBeginFight,
          GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD> {};

}  // namespace game
