/*
 * Declares the messages of family 22 and registers them all, including those that are neither sent
 * nor handled. The bag is built from the full list in 22_2, and later pushes keep it current: 22_4
 * adds a stack, 22_5 changes one field of a stack and 22_3 removes one. The changes rely on state
 * from earlier messages, because 22_3 and 22_5 name a stack by slot alone, so they have to be
 * applied in the order they arrive. The move and use pairs, 22_6 to 22_9, take no part in this
 * flow.
 */
#pragma once
// Family 22: the item bag. The client sends none of these; it handles 22_2 to 22_5 and 22_10.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SItemInfoToClient.h"

namespace game {

// Family tag for the messages below: it holds constants and no object state, and GNetMessage
// receives it as a type argument.
struct ClienAndGameItem {
    // The first half of a message id; the second half is the last GNetMessage argument, so 22 and
    // 10 give 22_10.
    static constexpr int kId = 22;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameItem";
};

// 22_1 bag list request; never sent, the server pushes 22_2 unasked.
struct GatewayClienAndGameItem_Clien2GameRequestItemInfo
    : GNetMessage<GatewayClienAndGameItem_Clien2GameRequestItemInfo, ClienAndGameItem, 1> {
    using Self = GatewayClienAndGameItem_Clien2GameRequestItemInfo;
    static constexpr const char* SName = "Clien2GameRequestItemInfo";
    Uint64 AccountID;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID));
    }
};

// 22_2 the whole bag after gateway login.
struct GatewayClienAndGameItem_Game2ClienSendItemInfo
    : GNetMessage<GatewayClienAndGameItem_Game2ClienSendItemInfo, ClienAndGameItem, 2> {
    using Self = GatewayClienAndGameItem_Game2ClienSendItemInfo;
    static constexpr const char* SName = "Game2ClienSendItemInfo";
    Uint64 AccountID;
    // This is the whole bag, so a stack held from before but absent here is no longer in it. An
    // empty list means an empty bag.
    std::vector<std::shared_ptr<SItemInfoToClient>> listItemInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Arr<Shared<SItemInfoToClient>>>("listItemInfoToClient", &Self::listItemInfoToClient));
    }
};

// 22_3 the stack in a slot is removed.
struct GatewayClienAndGameItem_Game2ClienDeleteItem
    : GNetMessage<GatewayClienAndGameItem_Game2ClienDeleteItem, ClienAndGameItem, 3> {
    using Self = GatewayClienAndGameItem_Game2ClienDeleteItem;
    static constexpr const char* SName = "Game2ClienDeleteItem";
    Uint64 AccountID;
    // The slot is the sole key to the stack being removed; no item id comes with it for a
    // cross-check.
    std::int32_t dwPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwPos", &Self::dwPos));
    }
};

// 22_4 a new stack.
struct GatewayClienAndGameItem_Game2ClienCreateItem
    : GNetMessage<GatewayClienAndGameItem_Game2ClienCreateItem, ClienAndGameItem, 4> {
    using Self = GatewayClienAndGameItem_Game2ClienCreateItem;
    static constexpr const char* SName = "Game2ClienCreateItem";
    Uint64 AccountID;
    // One complete record, in the same type as the elements of the 22_2 list, so both can be
    // stored in the same way. The pointer is null until a record is put in.
    std::shared_ptr<SItemInfoToClient> pItemInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<Shared<SItemInfoToClient>>("pItemInfoToClient", &Self::pItemInfoToClient));
    }
};

// 22_5 one field of the stack in a slot; the field id is one byte.
struct GatewayClienAndGameItem_Game2ClienUpdateItem
    : GNetMessage<GatewayClienAndGameItem_Game2ClienUpdateItem, ClienAndGameItem, 5> {
    using Self = GatewayClienAndGameItem_Game2ClienUpdateItem;
    static constexpr const char* SName = "Game2ClienUpdateItem";
    Uint64 AccountID;
    // Selects the stack to change. The message carries no item data beyond one field, so it can't
    // stand in for 22_4 when the slot is not known yet.
    std::int32_t dwPos = 0;
    // Kept in a 32-bit member although the wire type is I8, so code that compares it works with a
    // plain int.
    std::int32_t byType = 0;
    // A full 32-bit value whichever field byType selects. For example, dwPos 3, byType 1 and
    // dwValue 20 put 20 into field 1 of the stack in slot 3.
    std::int32_t dwValue = 0;
    static constexpr auto Fields() {
        using namespace wire;
        // The wire types differ within this one message: dwPos and dwValue use I32, byType uses
        // I8. The members all have the same C++ type, so the compiler can't be relied on to notice
        // a swap of the two codecs.
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwPos", &Self::dwPos),
                               field<I8>("byType", &Self::byType),
                               field<I32>("dwValue", &Self::dwValue));
    }
};

// 22_6 move a stack; never sent.
struct GatewayClienAndGameItem_Clien2GameMoveItem
    : GNetMessage<GatewayClienAndGameItem_Clien2GameMoveItem, ClienAndGameItem, 6> {
    using Self = GatewayClienAndGameItem_Clien2GameMoveItem;
    static constexpr const char* SName = "Clien2GameMoveItem";
    Uint64 AccountID;
    std::int32_t dwSourcePos = 0;
    // Both ends of the move are slots; there is no amount, so the message can't express moving
    // part of a stack.
    std::int32_t dwDestinatPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwSourcePos", &Self::dwSourcePos),
                               field<I32>("dwDestinatPos", &Self::dwDestinatPos));
    }
};

// 22_7 reply to 22_6; never handled.
struct GatewayClienAndGameItem_Game2ClienMoveItem
    : GNetMessage<GatewayClienAndGameItem_Game2ClienMoveItem, ClienAndGameItem, 7> {
    using Self = GatewayClienAndGameItem_Game2ClienMoveItem;
    static constexpr const char* SName = "Game2ClienMoveItem";
    Uint64 AccountID;
    // Neither slot of the move is repeated here, so this result can be matched to its request just
    // by what the requester remembers.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 22_8 use a stack; never sent (items are used through family 45).
struct GatewayClienAndGameItem_Clien2GameUseItem
    : GNetMessage<GatewayClienAndGameItem_Clien2GameUseItem, ClienAndGameItem, 8> {
    using Self = GatewayClienAndGameItem_Clien2GameUseItem;
    static constexpr const char* SName = "Clien2GameUseItem";
    Uint64 AccountID;
    // A slot and no amount: the request can't say how many of the stack to use.
    std::int32_t dwPos = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwPos", &Self::dwPos));
    }
};

// 22_9 reply to 22_8; never handled.
struct GatewayClienAndGameItem_Game2ClienUseItem
    : GNetMessage<GatewayClienAndGameItem_Game2ClienUseItem, ClienAndGameItem, 9> {
    using Self = GatewayClienAndGameItem_Game2ClienUseItem;
    static constexpr const char* SName = "Game2ClienUseItem";
    Uint64 AccountID;
    // Starts at 0 before anything is read, so a 0 in a newly made object does not show that a
    // reply has come.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwResult", &Self::dwResult));
    }
};

// 22_10 items gained, for the gained-item pop-up.
struct GatewayClienAndGameItem_Game2Clien_Popup_Window
    : GNetMessage<GatewayClienAndGameItem_Game2Clien_Popup_Window, ClienAndGameItem, 10> {
    using Self = GatewayClienAndGameItem_Game2Clien_Popup_Window;
    static constexpr const char* SName = "Game2Clien_Popup_Window";
    Uint64 AccountID;
    // An item id and not a slot, so this message can't tell which stack has changed. It serves the
    // display, while the bag itself changes through 22_3 to 22_5.
    std::int32_t dwItemID = 0;
    std::int32_t dwNum = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID),
                               field<I32>("dwItemID", &Self::dwItemID),
                               field<I32>("dwNum", &Self::dwNum));
    }
};

// Lists all ten messages declared above, the unsent and unhandled ones too. Registration is by
// this list alone, so a new message has to be added here as well.
struct GatewayClienAndGameItemFamily
    : FamilyRegistrar<GatewayClienAndGameItem_Clien2GameRequestItemInfo,
                      GatewayClienAndGameItem_Game2ClienSendItemInfo,
                      GatewayClienAndGameItem_Game2ClienDeleteItem,
                      GatewayClienAndGameItem_Game2ClienCreateItem,
                      GatewayClienAndGameItem_Game2ClienUpdateItem,
                      GatewayClienAndGameItem_Clien2GameMoveItem,
                      GatewayClienAndGameItem_Game2ClienMoveItem,
                      GatewayClienAndGameItem_Clien2GameUseItem,
                      GatewayClienAndGameItem_Game2ClienUseItem,
                      GatewayClienAndGameItem_Game2Clien_Popup_Window> {};

}  // namespace game
