/*
 * Covers the life of a discovery: the full list arrives first, then single pushes add, change or
 * remove entries. Player actions run beside that as request and reply pairs for a run, for more
 * tries, for claiming and for giving up. Records travel whole when an entry is listed, created or
 * changed, while removal, claiming and giving up name just a position. The replies carry no
 * position or record, so the list is kept up to date through the pushes and not through the
 * replies. Position is therefore the key that links these messages.
 */
#pragma once
// Family 34: exploration runs, try purchases and the discoveries kept by position.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SDescoveryInfoToClient.h"

namespace game {

// Each message below takes this tag and adds its own number, 1 to 14, so the pair 34 and 7 stands
// for a new discovery. Numbers must stay unique within the tag.
struct ClienAndGameDescovery {
    static constexpr int kId = 34;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameDescovery";
};

// 34_1 never sent: the list arrives unasked in 34_2.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryInfo
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryInfo, ClienAndGameDescovery, 1> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryInfo;
    // Apart from the number and the name, this request has the same shape as 34_3 and 34_5: an
    // account id and nothing else.
    static constexpr const char* SName = "Clien2GameDescoveryInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 34_2 push: the player's discoveries.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryInfo
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryInfo, ClienAndGameDescovery, 2> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryInfo;
    static constexpr const char* SName = "Game2ClienDescoveryInfo";
    Uint64 AccountID;
    // Empty by default, which is also how a player without discoveries would look. The elements
    // are pointers, so a receiver can keep single records after the message is gone by copying
    // them.
    std::vector<std::shared_ptr<SDescoveryInfoToClient>> listDescoveryInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // The wire type is nested to match the member: Arr for the vector, Shared for the pointer,
        // and the record type inside. Changing the container or the pointer means changing this
        // line too.
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Shared<SDescoveryInfoToClient>>>("listDescoveryInfoToClient", &Self::listDescoveryInfoToClient));
    }
};

// 34_3 one exploration run; reply 34_4.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryRun
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryRun, ClienAndGameDescovery, 3> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryRun;
    static constexpr const char* SName = "Clien2GameDescoveryRun";
    Uint64 AccountID;
    // No place, cost or count is passed, so the sender can't choose anything about the run; what
    // came of it is read from 34_4.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// Reply to 34_3. It reports numbers only: a discovery found on the way is not part of it and comes
// as a record in 34_7.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryRun
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryRun, ClienAndGameDescovery, 4> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryRun;
    static constexpr const char* SName = "Game2ClienDescoveryRun";
    Uint64 AccountID;
    // Read this before the four values below. They start at 0 as well, so zeros there can't show
    // by themselves whether the run failed or just brought nothing.
    std::int32_t dwResult = 0;
    std::int32_t dwMoney = 0;
    std::int32_t dwExp = 0;
    std::int32_t dwEventID = 0;
    std::int32_t dwSpecial = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Six entries in member order. The five after the account share one wire type, so swapping
        // two of them would still compile and would quietly exchange, say, dwMoney and dwExp.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwMoney", &Self::dwMoney), field<I32>("dwExp", &Self::dwExp),
                               field<I32>("dwEventID", &Self::dwEventID), field<I32>("dwSpecial", &Self::dwSpecial));
    }
};

// 34_5 buys exploration tries; reply 34_6.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount, ClienAndGameDescovery, 5> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount;
    static constexpr const char* SName = "Clien2GameDescoveryAddCount";
    Uint64 AccountID;
    // The number of tries is not a field, so buying twice takes two messages.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// Reply to 34_5. It gives a result but not the new number of tries, which the receiver has to
// learn from elsewhere.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount, ClienAndGameDescovery, 6> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount;
    static constexpr const char* SName = "Game2ClienDescoveryAddCount";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 34_7 push: a new discovery.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryCreate
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryCreate, ClienAndGameDescovery, 7> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryCreate;
    static constexpr const char* SName = "Game2ClienDescoveryCreate";
    Uint64 AccountID;
    // Held by pointer as in 34_2, so a receiver can put the same object into its list without
    // copying the record. It is null until filled.
    std::shared_ptr<SDescoveryInfoToClient> pDescoveryInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Shared<SDescoveryInfoToClient>>("pDescoveryInfoToClient", &Self::pDescoveryInfoToClient));
    }
};

// 34_8 push: a changed discovery.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate, ClienAndGameDescovery, 8> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate;
    static constexpr const char* SName = "Game2ClienDescoveryUpdate";
    Uint64 AccountID;
    // Held by value, unlike the pointer in 34_7: the record lives and dies with the message. To
    // keep the change, copy it into the stored entry for that discovery; a pointer to this member
    // would dangle once the message is destroyed.
    SDescoveryInfoToClient stDescoveryInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // Rec goes with a member held by value and Shared with a shared_ptr, so the wrapper has to
        // change together with the member's type.
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SDescoveryInfoToClient>>("stDescoveryInfoToClient", &Self::stDescoveryInfoToClient));
    }
};

// 34_9 push: a discovery removed.
struct GatewayClienAndGameDescovery_Game2ClienDescoveryDelete
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClienDescoveryDelete, ClienAndGameDescovery, 9> {
    using Self = GatewayClienAndGameDescovery_Game2ClienDescoveryDelete;
    static constexpr const char* SName = "Game2ClienDescoveryDelete";
    Uint64 AccountID;
    // Position of the entry to drop. It is a key to look up, and an entry may already be gone, so
    // a lookup that finds nothing needs handling.
    std::int32_t dwDescoveryPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwDescoveryPos", &Self::dwDescoveryPos));
    }
};

// 34_10 registered only.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE, ClienAndGameDescovery, 10> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE;
    static constexpr const char* SName = "Clien2GameDescoveryHitDescoveryPVE";
    Uint64 AccountID;
    // Carries the whole record, where 34_11 and 34_13 get by with a position. The numbers go
    // straight on to another request, so no reply is paired with this one.
    SDescoveryInfoToClient stDescoveryInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SDescoveryInfoToClient>>("stDescoveryInfoToClient", &Self::stDescoveryInfoToClient));
    }
};

// 34_11 claims a cleared discovery; reply 34_12.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE, ClienAndGameDescovery, 11> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE;
    static constexpr const char* SName = "Clien2GameDescoveryOverDescoveryPVE";
    Uint64 AccountID;
    // Defaults to 0, so a request sent without setting it would name position 0 rather than no
    // position.
    std::int32_t dwDescoveryPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwDescoveryPos", &Self::dwDescoveryPos));
    }
};

// Reply to 34_11. Without a position in it, the sender must remember which discovery it claimed,
// and two claims in flight can't be told apart by these fields.
struct GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE, ClienAndGameDescovery, 12> {
    using Self = GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE;
    static constexpr const char* SName = "Game2ClientDescoveryOverDescoveryPVE";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 34_13 gives a discovery up; reply 34_14.
struct GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE
    : GNetMessage<GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE, ClienAndGameDescovery, 13> {
    using Self = GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE;
    static constexpr const char* SName = "Clien2GameDescoveryDeleteDescoveryPVE";
    Uint64 AccountID;
    // Same layout as the claim in 34_11, so only the message type decides whether the discovery at
    // this position is claimed or given up. Check the type used at the call site with care.
    std::int32_t dwDescoveryPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwDescoveryPos", &Self::dwDescoveryPos));
    }
};

// Reply to 34_13. It holds a result and no position; the message that names a removed entry is
// 34_9.
struct GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE
    : GNetMessage<GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE, ClienAndGameDescovery, 14> {
    using Self = GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE;
    static constexpr const char* SName = "Game2ClientDescoveryDeleteDescoveryPVE";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// Lists all fourteen messages in number order, with 34_1 and 34_10 among them although they have
// no active use. The order eases checking for gaps; the numbers themselves come from the structs,
// not from the place in this list.
struct GatewayClienAndGameDescoveryFamily
    : FamilyRegistrar<
          GatewayClienAndGameDescovery_Clien2GameDescoveryInfo, GatewayClienAndGameDescovery_Game2ClienDescoveryInfo,
          GatewayClienAndGameDescovery_Clien2GameDescoveryRun, GatewayClienAndGameDescovery_Game2ClienDescoveryRun,
          GatewayClienAndGameDescovery_Clien2GameDescoveryAddCount,
          GatewayClienAndGameDescovery_Game2ClienDescoveryAddCount,
          GatewayClienAndGameDescovery_Game2ClienDescoveryCreate,
          GatewayClienAndGameDescovery_Game2ClienDescoveryUpdate,
          GatewayClienAndGameDescovery_Game2ClienDescoveryDelete,
          GatewayClienAndGameDescovery_Clien2GameDescoveryHitDescoveryPVE,
          GatewayClienAndGameDescovery_Clien2GameDescoveryOverDescoveryPVE,
          GatewayClienAndGameDescovery_Game2ClientDescoveryOverDescoveryPVE,
          GatewayClienAndGameDescovery_Clien2GameDescoveryDeleteDescoveryPVE,
          GatewayClienAndGameDescovery_Game2ClientDescoveryDeleteDescoveryPVE> {};

}  // namespace game
