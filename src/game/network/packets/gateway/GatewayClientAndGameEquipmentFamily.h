/*
 * Declares the messages that show a client its equipment and let it change pieces. 24_2 brings the
 * whole list, and 24_12, 24_13 and 24_14 then add a piece, change one field or remove one.
 * Requests run beside these pushes: each one in use has a reply with a result code, and the
 * replies carry no full equipment record, which is found only in 24_2 and 24_12. Apart from
 * composing, which names an equipment id, pieces are addressed by position. Each struct describes
 * its payload in Fields(), and the registrar at the end lists all sixteen messages.
 */
#pragma once
// Family 24: equipment: the list, create/update/delete pushes, and compose, move, strengthen,
// refine/star-up and smelt requests. 24_1 and 24_8 are neither sent nor handled.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SBattleDropItemToClient.h"
#include "game/network/packets/classes/SEquipmentInfoToClient.h"

namespace game {

// Shared tag that gives every message below its family id; with the last template argument 13 it
// makes 24_13. Changing kId would move the whole family at once.
struct ClientAndGameEquipment {
    static constexpr int kId = 24;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClientAndGameEquipment";
};

// 24_1 equipment list request; never sent.
struct GatewayClientAndGameEquipment_Client2GameEquipmentInfo
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameEquipmentInfo, ClientAndGameEquipment, 1> {
    using Self = GatewayClientAndGameEquipment_Client2GameEquipmentInfo;
    static constexpr const char* SName = "Client2GameEquipmentInfo";
    Uint64 llAccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID));
    }
};

// 24_2 the equipment list after gateway login.
struct GatewayClientAndGameEquipment_Game2ClientEquipmentInfo
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientEquipmentInfo, ClientAndGameEquipment, 2> {
    using Self = GatewayClientAndGameEquipment_Game2ClientEquipmentInfo;
    static constexpr const char* SName = "Game2ClientEquipmentInfo";
    Uint64 llAccountID;
    // The records are held by shared pointer, so they can outlive the message when a receiver
    // keeps the pointers. Such a receiver then shares the records with any copy of the message
    // instead of having its own.
    std::vector<std::shared_ptr<SEquipmentInfoToClient>> listEquipmentInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        // Arr, Shared and the record type follow the vector, the shared_ptr and its element in
        // that order. 24_12 uses the same Shared type without Arr, as it carries a single piece.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Arr<Shared<SEquipmentInfoToClient>>>("listEquipmentInfoToClient", &Self::listEquipmentInfoToClient));
    }
};

// 24_3 compose a piece from its fragments; reply 24_4.
struct GatewayClientAndGameEquipment_Client2GameCompoundEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameCompoundEquipment, ClientAndGameEquipment, 3> {
    using Self = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
    static constexpr const char* SName = "Client2GameCompoundEquipment";
    Uint64 llAccountID;
    // An equipment id and not a position: the piece is still to be made, so it has no slot yet. Do
    // not mix it up with the dwEquipmentPos of the requests below, which has the same integer type
    // and would compile just as well.
    std::int32_t dwEquipmentID = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentID", &Self::dwEquipmentID));
    }
};

// Reply to 24_3 with nothing but the account and a result. It does not name the equipment id
// again, so the receiver has to remember what it asked for, and the record of a new piece is
// carried by 24_12 instead.
struct GatewayClientAndGameEquipment_Game2ClientCompoundEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientCompoundEquipment, ClientAndGameEquipment, 4> {
    using Self = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
    static constexpr const char* SName = "Game2ClientCompoundEquipment";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 24_5 put a piece into a hero slot; reply 24_6.
struct GatewayClientAndGameEquipment_Client2GameMoveEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameMoveEquipment, ClientAndGameEquipment, 5> {
    using Self = GatewayClientAndGameEquipment_Client2GameMoveEquipment;
    static constexpr const char* SName = "Client2GameMoveEquipment";
    Uint64 llAccountID;
    // Position the piece is taken from. Both positions start at 0, so a sender has to set the two
    // of them; one left out still goes along as 0.
    std::int32_t dwSourcePos = 0;
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Source and destination have the same type, so the compiler would not notice if the two
        // member pointers were swapped. Each name has to be matched with its own member by hand.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// Reply to 24_5. It holds neither of the two positions, so on its own it cannot tell which move it
// answers; that has to come from the request.
struct GatewayClientAndGameEquipment_Game2ClientMoveEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientMoveEquipment, ClientAndGameEquipment, 6> {
    using Self = GatewayClientAndGameEquipment_Game2ClientMoveEquipment;
    static constexpr const char* SName = "Game2ClientMoveEquipment";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 24_7 strengthen once; reply 24_9 (not 24_8).
struct GatewayClientAndGameEquipment_Client2GameUplevelEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameUplevelEquipment, ClientAndGameEquipment, 7> {
    using Self = GatewayClientAndGameEquipment_Client2GameUplevelEquipment;
    static constexpr const char* SName = "Client2GameUplevelEquipment";
    Uint64 llAccountID;
    // Position of the piece to strengthen. No number of steps is carried, so each further step
    // needs a request of its own.
    std::int32_t dwEquipmentPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentPos", &Self::dwEquipmentPos));
    }
};

// 24_8 never sent; no reply of its own.
struct GatewayClientAndGameEquipment_Client2GameMaxUplevelEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameMaxUplevelEquipment, ClientAndGameEquipment, 8> {
    using Self = GatewayClientAndGameEquipment_Client2GameMaxUplevelEquipment;
    static constexpr const char* SName = "Client2GameMaxUplevelEquipment";
    Uint64 llAccountID;
    // Same payload as 24_7; only the message number and the name tell the two apart.
    std::int32_t dwEquipmentPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentPos", &Self::dwEquipmentPos));
    }
};

// 24_9 reply to 24_7.
struct GatewayClientAndGameEquipment_Game2ClientUplevelEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientUplevelEquipment, ClientAndGameEquipment, 9> {
    using Self = GatewayClientAndGameEquipment_Game2ClientUplevelEquipment;
    static constexpr const char* SName = "Game2ClientUplevelEquipment";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    // A second value beside the result, which the replies to compose, move and refine do not have.
    // It starts at 0 like dwResult, so a message that was never filled cannot be told from one
    // that carries zeros.
    std::int32_t dwUplevelValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The descriptors follow the order in which the members are declared, with the result
        // ahead of the value. Both are I32, so exchanging their pointers would compile and
        // silently mix up the two numbers.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwUplevelValue", &Self::dwUplevelValue));
    }
};

// 24_10 refine eating a duplicate, or star-up with dwEatEquipmentPos 0; reply 24_11.
struct GatewayClientAndGameEquipment_Client2GameUpclassEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameUpclassEquipment, ClientAndGameEquipment, 10> {
    using Self = GatewayClientAndGameEquipment_Client2GameUpclassEquipment;
    static constexpr const char* SName = "Client2GameUpclassEquipment";
    Uint64 llAccountID;
    // The piece that is to be improved, in both uses of this message.
    std::int32_t dwEquipmentPos = 0;
    // Also selects the operation, as there is no separate flag. With dwEquipmentPos 12, a 15 here
    // refines the piece at 12 and eats the one at 15, while 0 asks for a star-up of the piece at
    // 12. Since 0 is the default, a refine whose sender forgets this member turns into a star-up,
    // and position 0 cannot be used to name a piece to eat.
    std::int32_t dwEatEquipmentPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentPos", &Self::dwEquipmentPos),
                               field<I32>("dwEatEquipmentPos", &Self::dwEatEquipmentPos));
    }
};

// Reply to 24_10 for both of its uses. It does not say whether a refine or a star-up was asked
// for, so the receiver has to know that from its own request.
struct GatewayClientAndGameEquipment_Game2ClientUpclassEquipment
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientUpclassEquipment, ClientAndGameEquipment, 11> {
    using Self = GatewayClientAndGameEquipment_Game2ClientUpclassEquipment;
    static constexpr const char* SName = "Game2ClientUpclassEquipment";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 24_12 a new piece.
struct GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment
    : GNetMessage<GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment, ClientAndGameEquipment, 12> {
    using Self = GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment;
    static constexpr const char* SName = "GameNotifyClientCreateEquipment";
    Uint64 llAccountID;
    // Null in a freshly built message. The record is complete, unlike in 24_13, so a receiver can
    // add the piece without having known it before.
    std::shared_ptr<SEquipmentInfoToClient> pEquipmentInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Shared<SEquipmentInfoToClient>>("pEquipmentInfoToClient", &Self::pEquipmentInfoToClient));
    }
};

// 24_13 one field of the piece in a slot; the field id is one byte.
struct GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment
    : GNetMessage<GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment, ClientAndGameEquipment, 13> {
    using Self = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;
    static constexpr const char* SName = "GameNotifyClientUpdateEquipment";
    Uint64 llAccountID;
    // Names the piece by its position, so the update only makes sense if the receiver's view of
    // that position is current. Pushes that create, move or remove pieces should therefore be
    // applied in the order they arrive.
    std::int32_t dwEquipmentPos = 0;
    // Chooses the field that dwValue belongs to. One message carries one such pair, so a change to
    // three fields takes three messages.
    std::int32_t byType = 0;
    std::int32_t dwValue = 0;
    std::int32_t dwIsFollowHero = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // Only byType is narrowed to I8; the other 32-bit members keep their width, dwIsFollowHero
        // included. Moving a member to a narrower type limits its values and has to be done alike
        // on both ends of the connection.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentPos", &Self::dwEquipmentPos),
                               field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue),
                               field<I32>("dwIsFollowHero", &Self::dwIsFollowHero));
    }
};

// 24_14 the piece in a slot is removed.
struct GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment
    : GNetMessage<GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment, ClientAndGameEquipment, 14> {
    using Self = GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment;
    static constexpr const char* SName = "GameNotifyClientDeleteEquipment";
    Uint64 llAccountID;
    // The position alone names the piece, without its equipment id, so the receiver must look the
    // piece up before it clears the slot if it still needs to know what was there.
    std::int32_t dwEquipmentPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwEquipmentPos", &Self::dwEquipmentPos));
    }
};

// 24_15 smelt up to 6 pieces; reply 24_16.
struct GatewayClientAndGameEquipment_Client2GameEquipmentDecompose
    : GNetMessage<GatewayClientAndGameEquipment_Client2GameEquipmentDecompose, ClientAndGameEquipment, 15> {
    using Self = GatewayClientAndGameEquipment_Client2GameEquipmentDecompose;
    static constexpr const char* SName = "Client2GameEquipmentDecompose";
    Uint64 llAccountID;
    // Positions and not equipment ids; to smelt the pieces at 3 and 8 the list holds 3 and 8. The
    // vector itself does not enforce the limit of six, so whoever fills it has to keep to it. It
    // starts empty.
    std::vector<std::int32_t> listEquipmentPos;
    static constexpr auto Fields() {
        using namespace wire;
        // Plain integers need no Shared or Rec around them, so the element type I32 stands
        // directly inside Arr.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<Arr<I32>>("listEquipmentPos", &Self::listEquipmentPos));
    }
};

// Reply to 24_15, and the only reply here that carries what was gained: an amount of money and a
// list of items beside the result. It does not repeat the positions that were smelted.
struct GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose
    : GNetMessage<GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose, ClientAndGameEquipment, 16> {
    using Self = GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose;
    static constexpr const char* SName = "Game2ClientEquipmentDecompose";
    Uint64 llAccountID;
    std::int32_t dwResult = 0;
    std::int32_t dwMoney = 0;
    // Held by value, unlike the equipment list of 24_2: the message owns its items, and copying it
    // copies each of them.
    std::vector<SBattleDropItemToClient> listItem;
    static constexpr auto Fields() {
        using namespace wire;
        // Rec is used here where the equipment lists use Shared, because the vector holds the
        // records themselves and not pointers to them. Switching the member to shared_ptr would
        // call for Shared in this place.
        return std::make_tuple(field<U64>("llAccountID", &Self::llAccountID),
                               field<I32>("dwResult", &Self::dwResult),
                               field<I32>("dwMoney", &Self::dwMoney),
                               field<Arr<Rec<SBattleDropItemToClient>>>("listItem", &Self::listItem));
    }
};

// Requests, replies and pushes stand together in one list in the order of their numbers, 1 to 16
// without a gap. Keeping that order makes a forgotten entry easy to spot, and a new message has to
// be added here besides getting its struct.
struct GatewayClientAndGameEquipmentFamily
    : FamilyRegistrar<GatewayClientAndGameEquipment_Client2GameEquipmentInfo,
                      GatewayClientAndGameEquipment_Game2ClientEquipmentInfo,
                      GatewayClientAndGameEquipment_Client2GameCompoundEquipment,
                      GatewayClientAndGameEquipment_Game2ClientCompoundEquipment,
                      GatewayClientAndGameEquipment_Client2GameMoveEquipment,
                      GatewayClientAndGameEquipment_Game2ClientMoveEquipment,
                      GatewayClientAndGameEquipment_Client2GameUplevelEquipment,
                      GatewayClientAndGameEquipment_Client2GameMaxUplevelEquipment,
                      GatewayClientAndGameEquipment_Game2ClientUplevelEquipment,
                      GatewayClientAndGameEquipment_Client2GameUpclassEquipment,
                      GatewayClientAndGameEquipment_Game2ClientUpclassEquipment,
                      GatewayClientAndGameEquipment_GameNotifyClientCreateEquipment,
                      GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment,
                      GatewayClientAndGameEquipment_GameNotifyClientDeleteEquipment,
                      GatewayClientAndGameEquipment_Client2GameEquipmentDecompose,
                      GatewayClientAndGameEquipment_Game2ClientEquipmentDecompose> {};

}  // namespace game
