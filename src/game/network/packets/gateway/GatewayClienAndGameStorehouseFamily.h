/*
 * Describes how a client lists the dungeons, sets a difficulty, claims the award for clearing one
 * or gives one up. The list in 44_2 supplies the records, and 44_3 sends one back with its
 * difficulty chosen, while the claim and the surrender need only a section id. Those last three
 * requests are answered by a bare result code, and a dungeon's new state comes separately as the
 * push 44_5. A client therefore has to join the code to its own pending request and take the state
 * from the push.
 */
#pragma once
// Family 44: the storehouse dungeons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SStorehousePVEToClient.h"

namespace game {

// Common tag of the family. Each message below adds its own number to 44, and the type name keeps
// this tag apart from the registrar, which has the Family suffix.
struct ClienAndGameStorehouse {
    static constexpr int kId = 44;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameStorehouse";
};

// 44_1 the dungeon list; reply 44_2.
struct GatewayClienAndGameStorehouse_Clien2GameGetStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Clien2GameGetStorehouse, ClienAndGameStorehouse, 1> {
    using Self = GatewayClienAndGameStorehouse_Clien2GameGetStorehouse;
    static constexpr const char* SName = "Clien2GameGetStorehouse";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        // The account is the whole body: the request has no filter, so it cannot ask for a single
        // dungeon.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 44_2 no result code.
struct GatewayClienAndGameStorehouse_Game2ClienGetStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Game2ClienGetStorehouse, ClienAndGameStorehouse, 2> {
    using Self = GatewayClienAndGameStorehouse_Game2ClienGetStorehouse;
    static constexpr const char* SName = "Game2ClienGetStorehouse";
    Uint64 AccountID;
    // Shared pointers here, while 44_3, 44_5 and 44_6 hold the same record by value. Moving a
    // record from this list into one of those messages means copying the object behind the
    // pointer. An empty list is the only sign of having nothing, as there is no code to explain
    // it.
    std::vector<std::shared_ptr<SStorehousePVEToClient>> listStorehousePVEToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Arr<Shared<SStorehousePVEToClient>>>("listStorehousePVEToClient", &Self::listStorehousePVEToClient));
    }
};

// 44_3 the record with its chosen difficulty; reply 44_4.
struct GatewayClienAndGameStorehouse_Clien2GameSetHard
    : GNetMessage<GatewayClienAndGameStorehouse_Clien2GameSetHard, ClienAndGameStorehouse, 3> {
    using Self = GatewayClienAndGameStorehouse_Clien2GameSetHard;
    static constexpr const char* SName = "Clien2GameSetHard";
    Uint64 AccountID;
    // The whole record is sent, not just the difficulty. Start from the record received for that
    // dungeon and change the choice in it, since a freshly made one would send its initial values
    // for everything else.
    SStorehousePVEToClient stStorehousePVEToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStorehousePVEToClient>>("stStorehousePVEToClient", &Self::stStorehousePVEToClient));
    }
};

// 44_4 reply to 44_3. It returns no record, so the difficulty on the client has to be updated from
// the request that was sent or from a later 44_5.
struct GatewayClienAndGameStorehouse_Game2ClienSetHard
    : GNetMessage<GatewayClienAndGameStorehouse_Game2ClienSetHard, ClienAndGameStorehouse, 4> {
    using Self = GatewayClienAndGameStorehouse_Game2ClienSetHard;
    static constexpr const char* SName = "Game2ClienSetHard";
    Uint64 AccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 44_5 push: a dungeon's complete new state.
struct GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse, ClienAndGameStorehouse, 5> {
    using Self = GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse;
    static constexpr const char* SName = "Game2ClienUpdateStorehouse";
    Uint64 AccountID;
    // Replace the stored record with this one rather than merging the two, since it is the full
    // state. The message holds a single dungeon by value, so others in the list from 44_2 are not
    // affected by it.
    SStorehousePVEToClient stStorehousePVEToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStorehousePVEToClient>>("stStorehousePVEToClient", &Self::stStorehousePVEToClient));
    }
};

// 44_6 registered only.
struct GatewayClienAndGameStorehouse_Client2GameHitStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Client2GameHitStorehouse, ClienAndGameStorehouse, 6> {
    using Self = GatewayClienAndGameStorehouse_Client2GameHitStorehouse;
    static constexpr const char* SName = "Client2GameHitStorehouse";
    Uint64 AccountID;
    // The body has the same fields as 44_3 and 44_5, and only the message number separates them. A
    // change to SStorehousePVEToClient therefore reaches this message as well as 44_2.
    SStorehousePVEToClient stStorehousePVEToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStorehousePVEToClient>>("stStorehousePVEToClient", &Self::stStorehousePVEToClient));
    }
};

// 44_7 claims the clearing award; reply 44_8.
struct GatewayClienAndGameStorehouse_Client2GameOverStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Client2GameOverStorehouse, ClienAndGameStorehouse, 7> {
    using Self = GatewayClienAndGameStorehouse_Client2GameOverStorehouse;
    static constexpr const char* SName = "Client2GameOverStorehouse";
    Uint64 AccountID;
    // Identifies the dungeon by id alone, unlike 44_3, which sends the record.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 44_8 reply to 44_7. What the award contained is not part of the body, so this message can
// confirm the claim but cannot be used to show the items.
struct GatewayClienAndGameStorehouse_Game2ClientOverStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Game2ClientOverStorehouse, ClienAndGameStorehouse, 8> {
    using Self = GatewayClienAndGameStorehouse_Game2ClientOverStorehouse;
    static constexpr const char* SName = "Game2ClientOverStorehouse";
    Uint64 AccountID;
    // No section id comes back: if claims for sections 3 and 4 were both waiting, this code alone
    // could not tell which one it answers.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 44_9 gives a dungeon up, costing a try; reply 44_10.
struct GatewayClienAndGameStorehouse_Client2GameCedeStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Client2GameCedeStorehouse, ClienAndGameStorehouse, 9> {
    using Self = GatewayClienAndGameStorehouse_Client2GameCedeStorehouse;
    static constexpr const char* SName = "Client2GameCedeStorehouse";
    Uint64 AccountID;
    // Same shape as the claim in 44_7, but the effect is the opposite and uses up a try. Mixing up
    // the two structs would still compile, so check the message type where it is built.
    std::int32_t dwSectionID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwSectionID", &Self::dwSectionID));
    }
};

// 44_10 reply to 44_9. The number of tries left is not included, so it cannot be read from this
// answer.
struct GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse
    : GNetMessage<GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse, ClienAndGameStorehouse, 10> {
    using Self = GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse;
    static constexpr const char* SName = "Game2ClientCedeStorehouse";
    Uint64 AccountID;
    // Starts at 0 like the other result fields here, so a struct that was built but not yet
    // decoded looks the same as one that received 0.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// Covers all ten messages, with 44_6 kept in the list although it is only registered. Requests and
// replies are separate types, so adding an exchange means adding two entries.
struct GatewayClienAndGameStorehouseFamily
    : FamilyRegistrar<GatewayClienAndGameStorehouse_Clien2GameGetStorehouse,
                      GatewayClienAndGameStorehouse_Game2ClienGetStorehouse,
                      GatewayClienAndGameStorehouse_Clien2GameSetHard, GatewayClienAndGameStorehouse_Game2ClienSetHard,
                      GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse,
                      GatewayClienAndGameStorehouse_Client2GameHitStorehouse,
                      GatewayClienAndGameStorehouse_Client2GameOverStorehouse,
                      GatewayClienAndGameStorehouse_Game2ClientOverStorehouse,
                      GatewayClienAndGameStorehouse_Client2GameCedeStorehouse,
                      GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse> {};

}  // namespace game
