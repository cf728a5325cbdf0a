/*
 * Declares the request and reply messages of one message family and gathers them in one registrar
 * type. Each message is a struct that passes itself, the family tag and its message number to
 * GNetMessage, and its static Fields() lists the body. Every body begins with the account id. Most
 * requests are answered by the next number, but in the card flip 38_15 is answered by 38_17, and
 * 38_16 by 38_14. Names do not settle the direction: 38_13 and 38_14 run opposite to theirs.
 */
#pragma once
// Family 38: activity rewards (salary, sign-in, stamina, gold, level gifts, gift codes) and the card flip.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SAirBorneInfoToClient.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"

namespace game {

// Tag type that the messages below share as the second argument of GNetMessage. It has no data of
// its own; its kId and the number in the third argument together give the message its place, as 38
// and 1 give 38_1.
struct ClienAndGameAllWorld {
    static constexpr int kId = 38;
    // kSide, kPart, an underscore and a message's SName spell the name of its struct, so a rename
    // has to keep all of them in step.
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameAllWorld";
};

// 38_1 claim the salary; reply 38_2.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward, ClienAndGameAllWorld, 1> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward;
    // The struct name without its GatewayClienAndGameAllWorld_ prefix.
    static constexpr const char* SName = "Clien2GameAllWorldGetLoginReward";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // Messages list their fields by name and member only, without the field numbers that the
        // record classes pass. The account id is the whole body here, 8 bytes.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_2 reply to 38_1; a 32-bit result.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward, ClienAndGameAllWorld, 2> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward;
    static constexpr const char* SName = "Game2ClienAllWorldGetLoginReward";
    Uint64 AccountID;
    // Despite the by prefix this is a 32-bit value. Typing it as a single byte would leave 3 bytes
    // of the body unread.
    std::int32_t byResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // 8 + 4 = 12 bytes of body.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("byResult", &Self::byResult));
    }
};

// 38_3 claim today's sign-in reward; reply 38_4.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign, ClienAndGameAllWorld, 3> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign;
    static constexpr const char* SName = "Clien2GameAllWorldLoginSign";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // The same body as 38_1. The requests that carry just the account id differ only in their
        // message number, so a wrong number would ask for something else without any error in the
        // layout.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_4 reply to 38_3; a 32-bit result.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign, ClienAndGameAllWorld, 4> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign;
    static constexpr const char* SName = "Game2ClienAllWorldLoginSign";
    Uint64 AccountID;
    // 32 bits wide like byResult in 38_2, whatever the prefix says.
    std::int32_t byResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("byResult", &Self::byResult));
    }
};

// 38_5 sign-in state; reply 38_6.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo, ClienAndGameAllWorld, 5> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo;
    static constexpr const char* SName = "Clien2GameAllWorldGetLoginSignInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // Asks for the state only; the claim itself is 38_3.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_6 reply to 38_5.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo, ClienAndGameAllWorld, 6> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo;
    static constexpr const char* SName = "Game2ClienAllWorldGetLoginSignInfo";
    Uint64 AccountID;
    // This reply has no result field: after the account id come just the day and the state.
    std::int32_t dwDay = 0;
    std::int32_t dwState = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // 8 + 4 + 4 = 16 bytes. The day stands before the state, and as both are I32 a swap would
        // pass unnoticed.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwDay", &Self::dwDay),
                               field<I32>("dwState", &Self::dwState));
    }
};

// 38_7 claim the stamina gift; reply 38_8.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive, ClienAndGameAllWorld, 7> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive;
    static constexpr const char* SName = "Clien2GameAllWorldPowerActive";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // No gift or time is named in the request, so the server has only the account to go by.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_8 reply to 38_7.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive, ClienAndGameAllWorld, 8> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive;
    static constexpr const char* SName = "Game2ClienAllWorldPowerActive";
    Uint64 AccountID;
    // Same width and place as byResult in 38_2 and 38_4; only the name differs.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 38_9 buy gold coins; reply 38_10.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive, ClienAndGameAllWorld, 9> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive;
    static constexpr const char* SName = "Clien2GameAllWorldMoneyActive";
    // The request carries no amount. How many coins were added comes back in dwAddMoney of 38_10.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_10 reply to 38_9; the coins stand before the result.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive, ClienAndGameAllWorld, 10> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive;
    static constexpr const char* SName = "Game2ClienAllWorldMoneyActive";
    Uint64 AccountID;
    std::int32_t dwAddMoney = 0;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The order differs from 38_21, where the result follows the account id directly. With 500
        // coins and result 0, reading the two the other way round would give result 500 and no
        // coins.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwAddMoney", &Self::dwAddMoney),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 38_11 claim the next level gift; reply 38_12.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive, ClienAndGameAllWorld, 11> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive;
    static constexpr const char* SName = "Clien2GameAllWorldUpgradeActive";
    // The request does not say which level gift is meant; the server has to work out the next one
    // from the account.
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_12 reply to 38_11.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive, ClienAndGameAllWorld, 12> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive;
    static constexpr const char* SName = "Game2ClienAllWorldUpgradeActive";
    Uint64 AccountID;
    // Tells only how the claim went. The reply does not name the gift, so a handler that needs it
    // must know it from elsewhere.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 38_13 sent by the client despite its name: fetch the card board; reply 38_14.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO, ClienAndGameAllWorld, 13> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO;
    // Keeps the same reversed direction as the struct name. Go by the message number when wiring a
    // sender or a handler, since the prefix Game2Clien suggests the wrong end.
    static constexpr const char* SName = "Game2ClienAllWorld_AIRBORNEACTIVE_INFO";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_14 sent by the server despite its name: the board, answering 38_13 and 38_16.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO, ClienAndGameAllWorld, 14> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO;
    static constexpr const char* SName = "Clien2GameAllWorld_AIRBORNEACTIVE_INFO";
    Uint64 AccountID;
    // Holds as many cards as arrive; no board size is fixed here. The layout of each card comes
    // from SAirBorneInfoToClient.
    std::vector<SAirBorneInfoToClient> sAirBorneInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // Nothing in the body says whether it answers 38_13 or 38_16, so a handler that must tell
        // a fetched board from a newly dealt one has to remember which request it sent.
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Rec<SAirBorneInfoToClient>>>("sAirBorneInfoToClient", &Self::sAirBorneInfoToClient));
    }
};

// 38_15 flip one card (0) or take all remaining (1); reply 38_17.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD, ClienAndGameAllWorld, 15> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD;
    static constexpr const char* SName = "Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD";
    Uint64 AccountID;
    // A full 32-bit integer used as a switch. The default 0 flips a single card, so a sender that
    // wants all the remaining ones must set it to 1.
    std::int32_t dwIsMuti = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // 8 + 4 = 12 bytes. The request does not say which card was touched; the one won comes
        // back in dwID of 38_17.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwIsMuti", &Self::dwIsMuti));
    }
};

// 38_16 deal a new board; reply 38_14.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH, ClienAndGameAllWorld, 16> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH;
    static constexpr const char* SName = "Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // Same body as 38_13 and the same kind of reply, but this one changes the board while
        // 38_13 only fetches it.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_17 reply to 38_15: the card won, 0 after taking all.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD, ClienAndGameAllWorld, 17> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD;
    static constexpr const char* SName = "Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD";
    Uint64 AccountID;
    // Because 0 stands for having taken all, it must not be looked up as a card. In that case the
    // reply does not list what was won.
    std::int32_t dwID = 0;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The id comes before the result, as the coins do in 38_10. Both are I32, so the order is
        // the only thing that keeps them apart.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwID", &Self::dwID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 38_18 the player's salary tier; reply 38_19.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo, ClienAndGameAllWorld, 18> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo;
    static constexpr const char* SName = "Clien2GameAllWorldGetLoginRewardInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // Only reads the tier; the salary is claimed with 38_1.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 38_19 reply to 38_18.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo, ClienAndGameAllWorld, 19> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo;
    static constexpr const char* SName = "Game2ClienAllWorldGetLoginRewardInfo";
    Uint64 AccountID;
    // There is no result field beside it, so this number is all that the reply tells.
    std::int32_t dwID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwID", &Self::dwID));
    }
};

// 38_20 redeem a gift code; the code is never logged; reply 38_21.
struct GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode
    : GNetMessage<GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode, ClienAndGameAllWorld, 20> {
    using Self = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode;
    static constexpr const char* SName = "Clien2GameAllWorldGetGiftCode";
    Uint64 AccountID;
    // Travels as a 17-byte field, so a longer code does not fit in the message.
    std::string szCodeShow;
    static constexpr auto Fields() {
        using namespace wire;
        // secret() takes the place of field() here and is what keeps the code out of the logs;
        // going back to field() would lose that. The body is 8 + 17 = 25 bytes.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               secret<Str<17>>("szCodeShow", &Self::szCodeShow));
    }
};

// 38_21 reply to 38_20; the drop list is read and not used.
struct GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode
    : GNetMessage<GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode, ClienAndGameAllWorld, 21> {
    using Self = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode;
    static constexpr const char* SName = "Game2ClienAllWorldGetGiftCode";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Has to stay in the field list although nothing uses it, because it is part of the body that
    // the server sends.
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        // The two fixed fields come first, 8 + 4 = 12 bytes, and the list of variable length comes
        // last, so the result stands at the same place however many items follow.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// Has no members of its own: the work is in FamilyRegistrar, which gets the message types as
// template arguments. They are listed in the order of their numbers, 1 to 21, without a gap. A new
// message must be added here as well as declared above, since declaring the struct alone does not
// hand it to the registrar.
struct GatewayClienAndGameAllWorldFamily
    : FamilyRegistrar<GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldPowerActive,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldPowerActive,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldMoneyActive,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldMoneyActive,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_INFO,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_INFO,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_GETCARD,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorld_AIRBORNEACTIVE_REFLASH,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorld_AIRBORNEACTIVE_GETCARD,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo,
                      GatewayClienAndGameAllWorld_Clien2GameAllWorldGetGiftCode,
                      GatewayClienAndGameAllWorld_Game2ClienAllWorldGetGiftCode> {};

}  // namespace game
