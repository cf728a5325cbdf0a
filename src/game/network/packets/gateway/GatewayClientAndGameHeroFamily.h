/*
 * Describes the family 23 messages as plain structs, with no logic beyond their field tables. Each
 * derives from GNetMessage with itself, the family tag and its own number, so 23_5 is the tag's
 * kId of 23 and the template argument 5. Fields() ties a name and a wire type to a member pointer,
 * which lets generic code handle a struct without knowing it. A request and its reply are separate
 * messages with neighbouring numbers that share only the account id, while new, changed and
 * removed heroes have pushes of their own. The registrar at the end gathers the whole set.
 */
#pragma once
// Family 23: heroes: the list, create/update/delete pushes, and compose, move, level-up, advance,
// decompose and raise requests. 23_1 and 23_18 to 23_25 are neither sent nor handled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"

namespace game {

// Tag type given to each message below as its second template argument, so the family number is
// written once. It has no instance data; the constants are read from the type itself.
struct ClientAndGameHero {
    static constexpr int kId = 23;
    // With kPart, an underscore and a message's SName this spells the struct name: Gateway,
    // ClientAndGameHero and Game2ClientHeroInfo give GatewayClientAndGameHero_Game2ClientHeroInfo.
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClientAndGameHero";
};

// 23_1 hero list request; never sent.
struct GatewayClientAndGameHero_Client2GameHeroInfo
    : GNetMessage<GatewayClientAndGameHero_Client2GameHeroInfo, ClientAndGameHero, 1> {
    using Self = GatewayClientAndGameHero_Client2GameHeroInfo;
    // The part of the struct name after the underscore, kept as a literal. Renaming the struct
    // leaves this text unchanged, so the two must be edited together to stay in step.
    static constexpr const char* SName = "Client2GameHeroInfo";
    Uint64 llAccountID;
    // Static because the table describes the type: one member pointer works for any instance. The
    // return type is deduced from the body, and GNetMessage is instantiated while this struct is
    // still incomplete, so the base can use Fields() only from code compiled later, such as its
    // member function bodies.
    static constexpr auto Fields() {
        using namespace wire;
        // A single field is still wrapped in a tuple, so code that walks the table treats this
        // message like the longer ones.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID));
    }
};

// 23_2 the hero list after gateway login.
struct GatewayClientAndGameHero_Game2ClientHeroInfo
    : GNetMessage<GatewayClientAndGameHero_Game2ClientHeroInfo, ClientAndGameHero, 2> {
    using Self = GatewayClientAndGameHero_Game2ClientHeroInfo;
    static constexpr const char* SName = "Game2ClientHeroInfo";
    Uint64 llAccountID;
    // Holds pointers, so copying the message copies the vector but both copies then share the same
    // hero objects. It is empty until filled.
    std::vector<std::shared_ptr<SHeroInfoToClient>> listHeroInfoToClient;
    // The wire type of the list mirrors the member's type from the outside in: Arr for the vector,
    // Shared for the shared_ptr, then the hero class. Changing the member's type means changing
    // this nesting too.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Arr<Shared<SHeroInfoToClient>>>("listHeroInfoToClient", &Self::listHeroInfoToClient));
    }
};

// 23_3 compose a hero from its fragments; reply 23_4.
struct GatewayClientAndGameHero_Client2GameCompoundHero
    : GNetMessage<GatewayClientAndGameHero_Client2GameCompoundHero, ClientAndGameHero, 3> {
    using Self = GatewayClientAndGameHero_Client2GameCompoundHero;
    static constexpr const char* SName = "Client2GameCompoundHero";
    Uint64 llAccountID;
    // Names the hero by id, not by slot as the later requests do, since a hero still to be
    // composed has no slot yet.
    std::int32_t dwHeroID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroID", &Self::dwHeroID));
    }
};

// Reply to 23_3. It has no hero or slot in it, so success alone does not tell where the new hero
// went; 23_11 is the message that carries one.
struct GatewayClientAndGameHero_Game2ClientCompoundHero
    : GNetMessage<GatewayClientAndGameHero_Game2ClientCompoundHero, ClientAndGameHero, 4> {
    using Self = GatewayClientAndGameHero_Game2ClientCompoundHero;
    static constexpr const char* SName = "Game2ClientCompoundHero";
    Uint64 llAccountID;
    // Starts at 0, so a reply that was only constructed looks the same as one that was read with a
    // 0 in it.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 23_5 move a hero between slots; reply 23_6.
struct GatewayClientAndGameHero_Client2GameMoveHero
    : GNetMessage<GatewayClientAndGameHero_Client2GameMoveHero, ClientAndGameHero, 5> {
    using Self = GatewayClientAndGameHero_Client2GameMoveHero;
    static constexpr const char* SName = "Client2GameMoveHero";
    Uint64 llAccountID;
    // Source and destination share one type and one default, so passing them in the wrong order
    // compiles and turns the move round.
    std::int32_t dwSourcePos = 0;
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// Reply to 23_5. It repeats neither position, so a receiver that needs the two slots has to
// remember them from the request.
struct GatewayClientAndGameHero_Game2ClientMoveHero
    : GNetMessage<GatewayClientAndGameHero_Game2ClientMoveHero, ClientAndGameHero, 6> {
    using Self = GatewayClientAndGameHero_Game2ClientMoveHero;
    static constexpr const char* SName = "Game2ClientMoveHero";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 23_7 level a hero up by eating 1 to 8 others; reply 23_8.
struct GatewayClientAndGameHero_Client2GameUplevelHero
    : GNetMessage<GatewayClientAndGameHero_Client2GameUplevelHero, ClientAndGameHero, 7> {
    using Self = GatewayClientAndGameHero_Client2GameUplevelHero;
    static constexpr const char* SName = "Client2GameUplevelHero";
    Uint64 llAccountID;
    // Slot of the hero that gains the levels, kept apart from the ones it eats. Feeding the heroes
    // in slots 7 and 9 to the one in slot 2 gives dwHeroPos 2 and listEatHeroPos 7, 9.
    std::int32_t dwHeroPos = 0;
    // The vector starts empty and takes any length, so the limit of 1 to 8 has to be kept by the
    // code that fills it. Nothing in this struct drops a repeated slot or the target's own slot.
    std::vector<std::int32_t> listEatHeroPos;
    // The list is Arr<I32> with no Shared layer, because its elements are slot numbers held by
    // value and not objects.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroPos", &Self::dwHeroPos),
                               field<Arr<I32>>("listEatHeroPos", &Self::listEatHeroPos));
    }
};

// Reply to 23_7. There is room for the result only: a changed hero field has its own message in
// 23_12 and a removed hero in 23_13.
struct GatewayClientAndGameHero_Game2ClientUplevelHero
    : GNetMessage<GatewayClientAndGameHero_Game2ClientUplevelHero, ClientAndGameHero, 8> {
    using Self = GatewayClientAndGameHero_Game2ClientUplevelHero;
    static constexpr const char* SName = "Game2ClientUplevelHero";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 23_9 advance a hero by eating a duplicate; reply 23_10.
struct GatewayClientAndGameHero_Client2GameUpclassHero
    : GNetMessage<GatewayClientAndGameHero_Client2GameUpclassHero, ClientAndGameHero, 9> {
    using Self = GatewayClientAndGameHero_Client2GameUpclassHero;
    static constexpr const char* SName = "Client2GameUpclassHero";
    Uint64 llAccountID;
    std::int32_t dwHeroPos = 0;
    // One hero is eaten per request, so this is a single slot where 23_7 has a list.
    std::int32_t dwEatHeroPos = 0;
    // Both slots are I32, so pointing the two entries at the same member would still compile. When
    // editing, check each member pointer against the name beside it.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroPos", &Self::dwHeroPos),
                               field<I32>("dwEatHeroPos", &Self::dwEatHeroPos));
    }
};

// Reply to 23_9, with the same layout as 23_4, 23_6 and 23_8. They stay separate types because the
// message number is what tells which kind of request was answered.
struct GatewayClientAndGameHero_Game2ClientUpclassHero
    : GNetMessage<GatewayClientAndGameHero_Game2ClientUpclassHero, ClientAndGameHero, 10> {
    using Self = GatewayClientAndGameHero_Game2ClientUpclassHero;
    static constexpr const char* SName = "Game2ClientUpclassHero";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 23_11 a new hero.
struct GatewayClientAndGameHero_GameNotifyClientCreateHero
    : GNetMessage<GatewayClientAndGameHero_GameNotifyClientCreateHero, ClientAndGameHero, 11> {
    using Self = GatewayClientAndGameHero_GameNotifyClientCreateHero;
    static constexpr const char* SName = "GameNotifyClientCreateHero";
    Uint64 llAccountID;
    // Null in a message that was only constructed. A receiver may keep this pointer after the
    // message is gone, since shared ownership keeps the hero alive.
    std::shared_ptr<SHeroInfoToClient> pHeroInfoToClient;
    // The same Shared element as in 23_2 but without Arr around it, as the push brings exactly one
    // hero field.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Shared<SHeroInfoToClient>>("pHeroInfoToClient", &Self::pHeroInfoToClient));
    }
};

// 23_12 one field of the hero in a slot; the field id is one byte.
struct GatewayClientAndGameHero_GameNotifyClientUpdateHero
    : GNetMessage<GatewayClientAndGameHero_GameNotifyClientUpdateHero, ClientAndGameHero, 12> {
    using Self = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
    static constexpr const char* SName = "GameNotifyClientUpdateHero";
    Uint64 llAccountID;
    // Slot, byType and dwValue work as a triple: which hero, which of its fields, and the number
    // for it. Two changed fields of one hero therefore take two messages.
    std::int32_t dwHeroPos = 0;
    // Held in 32 bits but described as I8 below, so only -128 to 127 fit on the wire: 127 goes
    // through whole, 200 does not.
    std::int32_t byType = 0;
    // One 32-bit number whichever field is meant, so it cannot be interpreted before byType has
    // been looked at.
    std::int32_t dwValue = 0;
    // The wire type sets the width here, not the C++ type of the member. Replacing I8 with I32 to
    // match byType's declaration would widen the field from one byte to four and break agreement
    // with the other end.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroPos", &Self::dwHeroPos),
                               field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 23_13 the hero in a slot is removed.
struct GatewayClientAndGameHero_GameNotifyClientDeleteHero
    : GNetMessage<GatewayClientAndGameHero_GameNotifyClientDeleteHero, ClientAndGameHero, 13> {
    using Self = GatewayClientAndGameHero_GameNotifyClientDeleteHero;
    static constexpr const char* SName = "GameNotifyClientDeleteHero";
    Uint64 llAccountID;
    // The slot is all that identifies the hero. A receiver that wants to know which hero went has
    // to look the slot up before clearing it.
    std::int32_t dwHeroPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroPos", &Self::dwHeroPos));
    }
};

// 23_14 decompose 1 to 100 heroes; reply 23_15.
struct GatewayClientAndGameHero_Client2GameHeroDecompose
    : GNetMessage<GatewayClientAndGameHero_Client2GameHeroDecompose, ClientAndGameHero, 14> {
    using Self = GatewayClientAndGameHero_Client2GameHeroDecompose;
    static constexpr const char* SName = "Client2GameHeroDecompose";
    Uint64 llAccountID;
    // All the heroes to break down are in this list, with no separate target as in 23_7; slots 3,
    // 4 and 8 are sent as 3, 4, 8. It starts empty and has no upper bound, so keeping to 1 to 100
    // is up to the code that fills it.
    std::vector<std::int32_t> listHeroPos;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Arr<I32>>("listHeroPos", &Self::listHeroPos));
    }
};

// Reply to 23_14, and richer than the other result replies because it also carries money and
// boxes. One result code stands for the whole batch; there is no entry per hero.
struct GatewayClientAndGameHero_Game2ClientHeroDecompose
    : GNetMessage<GatewayClientAndGameHero_Game2ClientHeroDecompose, ClientAndGameHero, 15> {
    using Self = GatewayClientAndGameHero_Game2ClientHeroDecompose;
    static constexpr const char* SName = "Game2ClientHeroDecompose";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    // A single amount for the reply, not split by decomposed hero.
    std::int32_t dwMoney = 0;
    // There is no quantity beside the ids, so several of the same box can be shown here only by
    // repeating the id. Code that turns this into a set would lose them.
    std::vector<std::int32_t> listBoxID;
    // Scalars and a list can be mixed in one table because each entry carries its own wire type.
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwMoney", &Self::dwMoney),
                               field<Arr<I32>>("listBoxID", &Self::listBoxID));
    }
};

// 23_16 deify, break through or sanctify; reply 23_17.
struct GatewayClientAndGameHero_Client2GameUpsoaringHero
    : GNetMessage<GatewayClientAndGameHero_Client2GameUpsoaringHero, ClientAndGameHero, 16> {
    using Self = GatewayClientAndGameHero_Client2GameUpsoaringHero;
    static constexpr const char* SName = "Client2GameUpsoaringHero";
    Uint64 llAccountID;
    // The slot is the only input for all three upgrades. No field says which one is wanted, so the
    // request alone does not tell them apart.
    std::int32_t dwHeroPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwHeroPos", &Self::dwHeroPos));
    }
};

// Reply to 23_16. Like the request it does not name the upgrade, so a receiver that shows
// different outcomes must know from the hero's state which one it asked for.
struct GatewayClientAndGameHero_Game2ClientUpsoaringHero
    : GNetMessage<GatewayClientAndGameHero_Game2ClientUpsoaringHero, ClientAndGameHero, 17> {
    using Self = GatewayClientAndGameHero_Game2ClientUpsoaringHero;
    static constexpr const char* SName = "Game2ClientUpsoaringHero";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 23_18 bag to line-up; never sent. 23_19 to 23_25 likewise unused.
struct GatewayClientAndGameHero_ClientGameOut2InBattle
    : GNetMessage<GatewayClientAndGameHero_ClientGameOut2InBattle, ClientAndGameHero, 18> {
    using Self = GatewayClientAndGameHero_ClientGameOut2InBattle;
    static constexpr const char* SName = "ClientGameOut2InBattle";
    Uint64 llAccountID;
    // This position counts in the bag and the next one in the line-up, so equal numbers in the two
    // fields do not mean the same place.
    std::int32_t dwOutPos = 0;
    std::int32_t dwInBattlePos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwOutPos", &Self::dwOutPos),
                               field<I32>("dwInBattlePos", &Self::dwInBattlePos));
    }
};

// Result-only counterpart of 23_18; neither position is echoed.
struct GatewayClientAndGameHero_Game2ClientOut2InBattle
    : GNetMessage<GatewayClientAndGameHero_Game2ClientOut2InBattle, ClientAndGameHero, 19> {
    using Self = GatewayClientAndGameHero_Game2ClientOut2InBattle;
    static constexpr const char* SName = "Game2ClientOut2InBattle";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// Same wire layout as 23_18, one U64 and two I32, with an assist position as the target. Only the
// message number separates the two on the wire.
struct GatewayClientAndGameHero_ClientGameOut2Assist
    : GNetMessage<GatewayClientAndGameHero_ClientGameOut2Assist, ClientAndGameHero, 20> {
    using Self = GatewayClientAndGameHero_ClientGameOut2Assist;
    static constexpr const char* SName = "ClientGameOut2Assist";
    Uint64 llAccountID;
    std::int32_t dwOutPos = 0;
    std::int32_t dwAssistPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwOutPos", &Self::dwOutPos),
                               field<I32>("dwAssistPos", &Self::dwAssistPos));
    }
};

// Result-only counterpart of 23_20.
struct GatewayClientAndGameHero_Game2ClientOut2Assist
    : GNetMessage<GatewayClientAndGameHero_Game2ClientOut2Assist, ClientAndGameHero, 21> {
    using Self = GatewayClientAndGameHero_Game2ClientOut2Assist;
    static constexpr const char* SName = "Game2ClientOut2Assist";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// Both positions lie in the same group here, so the fields are called source and destination as in
// 23_5 and not after two groups.
struct GatewayClientAndGameHero_ClientGameInBattle2InBattle
    : GNetMessage<GatewayClientAndGameHero_ClientGameInBattle2InBattle, ClientAndGameHero, 22> {
    using Self = GatewayClientAndGameHero_ClientGameInBattle2InBattle;
    static constexpr const char* SName = "ClientGameInBattle2InBattle";
    Uint64 llAccountID;
    std::int32_t dwSourcePos = 0;
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// Result-only counterpart of 23_22.
struct GatewayClientAndGameHero_Game2ClientInBattle2InBattle
    : GNetMessage<GatewayClientAndGameHero_Game2ClientInBattle2InBattle, ClientAndGameHero, 23> {
    using Self = GatewayClientAndGameHero_Game2ClientInBattle2InBattle;
    static constexpr const char* SName = "Game2ClientInBattle2InBattle";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// Matches 23_22 field for field, names included, so the group the positions belong to is known
// from the message number alone.
struct GatewayClientAndGameHero_ClientGameAssist2Assist
    : GNetMessage<GatewayClientAndGameHero_ClientGameAssist2Assist, ClientAndGameHero, 24> {
    using Self = GatewayClientAndGameHero_ClientGameAssist2Assist;
    static constexpr const char* SName = "ClientGameAssist2Assist";
    Uint64 llAccountID;
    std::int32_t dwSourcePos = 0;
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// Result-only counterpart of 23_24, and the highest number in the family.
struct GatewayClientAndGameHero_Game2ClientAssist2Assist
    : GNetMessage<GatewayClientAndGameHero_Game2ClientAssist2Assist, ClientAndGameHero, 25> {
    using Self = GatewayClientAndGameHero_Game2ClientAssist2Assist;
    static constexpr const char* SName = "Game2ClientAssist2Assist";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// Declaring a message above does not put it in this list; a new one has to be added here as well.
// The list stands last because each type must be declared before it is named. Unused messages are
// included, so the 25 entries run from 23_1 to 23_25 without a gap.
struct GatewayClientAndGameHeroFamily
    : FamilyRegistrar<GatewayClientAndGameHero_Client2GameHeroInfo,
                      GatewayClientAndGameHero_Game2ClientHeroInfo,
                      GatewayClientAndGameHero_Client2GameCompoundHero,
                      GatewayClientAndGameHero_Game2ClientCompoundHero,
                      GatewayClientAndGameHero_Client2GameMoveHero,
                      GatewayClientAndGameHero_Game2ClientMoveHero,
                      GatewayClientAndGameHero_Client2GameUplevelHero,
                      GatewayClientAndGameHero_Game2ClientUplevelHero,
                      GatewayClientAndGameHero_Client2GameUpclassHero,
                      GatewayClientAndGameHero_Game2ClientUpclassHero,
                      GatewayClientAndGameHero_GameNotifyClientCreateHero,
                      GatewayClientAndGameHero_GameNotifyClientUpdateHero,
                      GatewayClientAndGameHero_GameNotifyClientDeleteHero,
                      GatewayClientAndGameHero_Client2GameHeroDecompose,
                      GatewayClientAndGameHero_Game2ClientHeroDecompose,
                      GatewayClientAndGameHero_Client2GameUpsoaringHero,
                      GatewayClientAndGameHero_Game2ClientUpsoaringHero,
                      GatewayClientAndGameHero_ClientGameOut2InBattle,
                      GatewayClientAndGameHero_Game2ClientOut2InBattle,
                      GatewayClientAndGameHero_ClientGameOut2Assist,
                      GatewayClientAndGameHero_Game2ClientOut2Assist,
                      GatewayClientAndGameHero_ClientGameInBattle2InBattle,
                      GatewayClientAndGameHero_Game2ClientInBattle2InBattle,
                      GatewayClientAndGameHero_ClientGameAssist2Assist,
                      GatewayClientAndGameHero_Game2ClientAssist2Assist> {};

}  // namespace game
