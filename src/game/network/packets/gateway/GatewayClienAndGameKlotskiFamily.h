/*
 * Declares the messages of the voyage trial and registers them as one family. The full state comes
 * in 39_2 after a 39_1 request, and 39_9 then changes single fields of it, so a receiver needs the
 * state before the updates make sense. Entering, boosting and resetting are request and reply
 * pairs whose replies carry a bare result. The card draw takes three steps joined by
 * dwCardRewardID: the server offers it in 39_10, the client sends the id back in 39_11, and 39_12
 * repeats it with the outcome.
 */
#pragma once
// Family 39: the voyage trial.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SKlotskiInfoToClient.h"

namespace game {

// Ties the messages below to one family at compile time. Its members are static, so no object of
// it is needed.
struct ClienAndGameKlotski {
    // Combined with the message number in each GNetMessage base: 39 and 7 make 39_7.
    static constexpr int kId = 39;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameKlotski";
};

// 39_1 the trial state; reply 39_2.
struct GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo
    : GNetMessage<GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo, ClienAndGameKlotski, 1> {
    using Self = GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo;
    static constexpr const char* SName = "ClienAndGameKlotskiGetKlotskiInfo";
    Uint64 AccountID;
    // AccountID is the sole entry, so the request has no way to ask for a part of the state; the
    // answer is one whole SKlotskiInfoToClient.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// Reply 39_2 with the whole trial state, the base to which the single-field updates of 39_9 apply.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo, ClienAndGameKlotski, 2> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo;
    static constexpr const char* SName = "Game2ClienKlotskiGetKlotskiInfo";
    Uint64 AccountID;
    // Shared, so a handler can keep the state by copying the pointer and no deep copy is made. It
    // is null until a state has been put in.
    std::shared_ptr<SKlotskiInfoToClient> stKlotskiInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Shared<SKlotskiInfoToClient>>("stKlotskiInfoToClient", &Self::stKlotskiInfoToClient));
    }
};

// 39_3 enters a run; reply 39_4.
struct GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter
    : GNetMessage<GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter, ClienAndGameKlotski, 3> {
    using Self = GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter;
    static constexpr const char* SName = "ClienAndGameKlotskiEnter";
    Uint64 AccountID;
    // No stage is named in the request, so the client can't choose one here.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// Reply 39_4 to the enter request. It brings a result and no state; the state travels in 39_2 and
// 39_9.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiEnter
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiEnter, ClienAndGameKlotski, 4> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiEnter;
    static constexpr const char* SName = "Game2ClienKlotskiEnter";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 39_5 registered only.
struct GatewayClienAndGameKlotski_ClienAndGameKlotskiHit
    : GNetMessage<GatewayClienAndGameKlotski_ClienAndGameKlotskiHit, ClienAndGameKlotski, 5> {
    using Self = GatewayClienAndGameKlotski_ClienAndGameKlotskiHit;
    static constexpr const char* SName = "ClienAndGameKlotskiHit";
    Uint64 AccountID;
    std::int32_t dwLevel = 0;
    // Level and line are separate numbers with separate entries in Fields(), not packed into one
    // value.
    std::int32_t dwLine = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwLevel", &Self::dwLevel),
                               field<I32>("dwLine", &Self::dwLine));
    }
};

// 39_6 registered only.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiHit
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiHit, ClienAndGameKlotski, 6> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiHit;
    static constexpr const char* SName = "Game2ClienKlotskiHit";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Drops are held by value, so they live and die with the message and a handler has to copy
    // what it wants to keep. The vector is empty by default.
    std::vector<SBattleDropItemToClient> listDropItem;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listDropItem", &Self::listDropItem));
    }
};

// 39_7 a boost, dwType 0 to 5; reply 39_8.
struct GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute
    : GNetMessage<GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute, ClienAndGameKlotski, 7> {
    using Self = GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute;
    static constexpr const char* SName = "ClienAndGameKlotskiAddAttribute";
    Uint64 AccountID;
    // The default 0 is itself a valid boost, so a request whose dwType was never set still asks
    // for boost 0 and is not recognisable as unfilled.
    std::int32_t dwType = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Sent as I32 although the range 0 to 5 would fit in a byte; the field id in 39_9 is the
        // one that uses I8.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwType", &Self::dwType));
    }
};

// Reply 39_8 to a boost request.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute, ClienAndGameKlotski, 8> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute;
    static constexpr const char* SName = "Game2ClienKlotskiAddAttribute";
    Uint64 AccountID;
    // The boost type is not repeated, so a caller that shows which boost was applied must keep the
    // dwType it sent.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 39_9 push: one field of the trial state, the field id as one byte.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo, ClienAndGameKlotski, 9> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo;
    static constexpr const char* SName = "Game2ClienKlotskiUpdateKlotskiInfo";
    Uint64 AccountID;
    // The wire type is I8, so an id has to fit in one byte even though the member has room for 32
    // bits.
    std::int32_t byType = 0;
    // Replaces one field of the state: byType 2 with dwValue 9 makes field 2 equal to 9. Several
    // changed fields take several pushes.
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 39_10 push: a card draw is offered.
struct GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward
    : GNetMessage<GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward, ClienAndGameKlotski, 10> {
    using Self = GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward;
    static constexpr const char* SName = "GameNotifyClienKlotskiHaveCardReward";
    Uint64 AccountID;
    // Has to be kept until the draw, because 39_11 needs it to say which offer is being taken.
    std::int32_t dwCardRewardID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwCardRewardID", &Self::dwCardRewardID));
    }
};

// 39_11 draws the offered card; reply 39_12.
struct GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward
    : GNetMessage<GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward, ClienAndGameKlotski, 11> {
    using Self = GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward;
    static constexpr const char* SName = "Clien2GameKlotskiCardReward";
    Uint64 AccountID;
    // The id received in 39_10. Left at its default it is 0, which is not an id taken from an
    // offer.
    std::int32_t dwCardRewardID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwCardRewardID", &Self::dwCardRewardID));
    }
};

// Reply 39_12, which ends the draw begun by the offer in 39_10.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward, ClienAndGameKlotski, 12> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward;
    static constexpr const char* SName = "Game2ClienKlotskiCardReward";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    // Repeats the id of the draw, so this reply can be matched to its offer without remembered
    // state, which the other replies of this family do not allow.
    std::int32_t dwCardRewardID = 0;
    // Starts at 0, which also reads as a first position, so look at dwResult and not at this
    // member to judge the outcome.
    std::int32_t dwIndex = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwCardRewardID", &Self::dwCardRewardID),
                               field<I32>("dwIndex", &Self::dwIndex));
    }
};

// 39_13 back to the first stage; reply 39_14.
struct GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel
    : GNetMessage<GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel, ClienAndGameKlotski, 13> {
    using Self = GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel;
    static constexpr const char* SName = "Clien2GameKlotskiResetLevel";
    Uint64 AccountID;
    // Like the enter request it carries the account alone; the target stage is fixed by the
    // meaning of the message and is not a parameter.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// Reply 39_14 to the reset. It holds no stage, so the state after a reset has to be learned from
// the messages that carry state.
struct GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel
    : GNetMessage<GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel, ClienAndGameKlotski, 14> {
    using Self = GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel;
    static constexpr const char* SName = "Game2ClienKlotskiResetLevel";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// All fourteen messages are listed, 39_5 and 39_6 among them although they are registered only.
// Dropping an entry takes that message out of the registration without any change to its
// declaration.
struct GatewayClienAndGameKlotskiFamily
    : FamilyRegistrar<
          GatewayClienAndGameKlotski_ClienAndGameKlotskiGetKlotskiInfo,
          GatewayClienAndGameKlotski_Game2ClienKlotskiGetKlotskiInfo,
          GatewayClienAndGameKlotski_ClienAndGameKlotskiEnter, GatewayClienAndGameKlotski_Game2ClienKlotskiEnter,
          GatewayClienAndGameKlotski_ClienAndGameKlotskiHit, GatewayClienAndGameKlotski_Game2ClienKlotskiHit,
          GatewayClienAndGameKlotski_ClienAndGameKlotskiAddAttribute,
          GatewayClienAndGameKlotski_Game2ClienKlotskiAddAttribute,
          GatewayClienAndGameKlotski_Game2ClienKlotskiUpdateKlotskiInfo,
          GatewayClienAndGameKlotski_GameNotifyClienKlotskiHaveCardReward,
          GatewayClienAndGameKlotski_Clien2GameKlotskiCardReward,
          GatewayClienAndGameKlotski_Game2ClienKlotskiCardReward,
          GatewayClienAndGameKlotski_Clien2GameKlotskiResetLevel,
          GatewayClienAndGameKlotski_Game2ClienKlotskiResetLevel> {};

}  // namespace game
