/*
 * Covers two kinds of shop. A mall purchase is one request and one reply, while a strange shop has
 * requests to view, buy and renew, each answered by the next number. The contents of a strange
 * shop use one record type, SStrangeShopInfoToClient, whether they come as a reply in 35_4 or as a
 * push, so the same code can take them in. Renewing is split in two: 35_8 brings only the result,
 * and the new contents come separately in 35_10.
 */
#pragma once
// Family 35: mall purchases and hero draws, and the two strange shops.
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/impl/FamilyRegistrar.h"
#include "game/network/impl/GNetMessage.h"
#include "game/network/packets/classes/SStrangeShopInfoToClient.h"

namespace game {

// Gives the ten messages their common family number, 35. The number after it is the third base
// argument, so 35_10 is family 35 with message 10.
struct ClienAndGameShop {
    static constexpr int kId = 35;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "ClienAndGameShop";
};

// 35_1 buy a mall row (count 1, or 10 for the ten-draw); reply 35_2.
struct GatewayClienAndGameShop_Clien2GameShopRequstBuyItem
    : GNetMessage<GatewayClienAndGameShop_Clien2GameShopRequstBuyItem, ClienAndGameShop, 1> {
    using Self = GatewayClienAndGameShop_Clien2GameShopRequstBuyItem;
    static constexpr const char* SName = "Clien2GameShopRequstBuyItem";
    Uint64 AccountID;
    std::int32_t dwItemId = 0;
    // Kept as 32 bits in memory but sent as I16, so the usable range is that of a signed 16-bit
    // value, up to 32767. The counts in use, 1 and 10, fit easily; a count such as 40000 would
    // not.
    std::int32_t wItemNum = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwItemId", &Self::dwItemId),
                               field<I16>("wItemNum", &Self::wItemNum));
    }
};

// 35_2 reply to 35_1; a 32-bit result despite its name; the list is not read.
struct GatewayClienAndGameShop_Game2ClienShopAckBuyItem
    : GNetMessage<GatewayClienAndGameShop_Game2ClienShopAckBuyItem, ClienAndGameShop, 2> {
    using Self = GatewayClienAndGameShop_Game2ClienShopAckBuyItem;
    static constexpr const char* SName = "Game2ClienShopAckBuyItem";
    Uint64 AccountID;
    // Stays I32 on the wire. Narrowing it to match the prefix would shift the start of the list
    // that follows.
    std::int32_t byResult = 0;
    // Part of the layout although its values go unused, so the entry in Fields() has to stay for
    // the description to match the whole body.
    std::vector<std::int32_t> list;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("byResult", &Self::byResult),
                               field<Arr<I32>>("list", &Self::list));
    }
};

// 35_3 ask for a strange shop's contents; reply 35_4.
struct GatewayClienAndGameShop_Clien2GameStrangeShopInfo
    : GNetMessage<GatewayClienAndGameShop_Clien2GameStrangeShopInfo, ClienAndGameShop, 3> {
    using Self = GatewayClienAndGameShop_Clien2GameStrangeShopInfo;
    static constexpr const char* SName = "Clien2GameStrangeShopInfo";
    Uint64 AccountID;
    // Selects which of the two strange shops is meant. The buy and renew requests carry the same
    // field, and the value should be the same through a view, a purchase and a renewal of one
    // shop.
    std::int32_t dwShopType = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwShopType", &Self::dwShopType));
    }
};

// 35_4 reply to 35_3.
struct GatewayClienAndGameShop_Game2ClienStrangeShopInfo
    : GNetMessage<GatewayClienAndGameShop_Game2ClienStrangeShopInfo, ClienAndGameShop, 4> {
    using Self = GatewayClienAndGameShop_Game2ClienStrangeShopInfo;
    static constexpr const char* SName = "Game2ClienStrangeShopInfo";
    Uint64 AccountID;
    // Embedded by value, so it exists as soon as the message does, and no null check is needed.
    // There is no result code beside it.
    SStrangeShopInfoToClient stStrangeShopInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStrangeShopInfoToClient>>("stStrangeShopInfoToClient", &Self::stStrangeShopInfoToClient));
    }
};

// 35_5 buy the offer at an index; reply 35_6.
struct GatewayClienAndGameShop_Clien2GameStrangeShopBuy
    : GNetMessage<GatewayClienAndGameShop_Clien2GameStrangeShopBuy, ClienAndGameShop, 5> {
    using Self = GatewayClienAndGameShop_Clien2GameStrangeShopBuy;
    static constexpr const char* SName = "Clien2GameStrangeShopBuy";
    Uint64 AccountID;
    std::int32_t dwShopType = 0;
    // A position among the shop's offers, not an item id, so it has meaning only together with the
    // contents last received. After 35_10 replaces them, the same index may point at another
    // offer.
    std::int32_t dwItemIndex = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwShopType", &Self::dwShopType),
                               field<I32>("dwItemIndex", &Self::dwItemIndex));
    }
};

// 35_6 reply to 35_5.
struct GatewayClienAndGameShop_Game2ClienStrangeShopBuy
    : GNetMessage<GatewayClienAndGameShop_Game2ClienStrangeShopBuy, ClienAndGameShop, 6> {
    using Self = GatewayClienAndGameShop_Game2ClienStrangeShopBuy;
    static constexpr const char* SName = "Game2ClienStrangeShopBuy";
    Uint64 AccountID;
    // Names neither the shop nor the index, so the caller has to remember which offer it tried to
    // buy.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 35_7 renew a strange shop; reply 35_8, the contents follow as 35_10.
struct GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate
    : GNetMessage<GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate, ClienAndGameShop, 7> {
    using Self = GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate;
    static constexpr const char* SName = "Clien2GameStrangeShopClientUpdate";
    Uint64 AccountID;
    // The only choice in a renewal. Neither an offer nor a price is sent along.
    std::int32_t dwShopType = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwShopType", &Self::dwShopType));
    }
};

// 35_8 reply to 35_7.
struct GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate
    : GNetMessage<GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate, ClienAndGameShop, 8> {
    using Self = GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate;
    static constexpr const char* SName = "Game2ClienStrangeShopClientUpdate";
    Uint64 AccountID;
    // Shows only how the renewal went. Do not redraw the offers from this message: the shop still
    // has its old contents on the client until 35_10 brings the new ones.
    std::int32_t dwResult = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("AccountID", &Self::AccountID), field<I32>("dwResult", &Self::dwResult));
    }
};

// 35_9 push; nothing listens.
struct GatewayClienAndGameShop_Game2ClienStrangeShopCreate
    : GNetMessage<GatewayClienAndGameShop_Game2ClienStrangeShopCreate, ClienAndGameShop, 9> {
    using Self = GatewayClienAndGameShop_Game2ClienStrangeShopCreate;
    static constexpr const char* SName = "Game2ClienStrangeShopCreate";
    Uint64 AccountID;
    // Same record as in 35_4 and 35_10. The message number alone sets the three apart, so a
    // handler has to be attached to the right struct, not chosen by the shape of the body.
    SStrangeShopInfoToClient stStrangeShopInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStrangeShopInfoToClient>>("stStrangeShopInfoToClient", &Self::stStrangeShopInfoToClient));
    }
};

// 35_10 push: new contents of one strange shop.
struct GatewayClienAndGameShop_Game2ClienStrangeShopUpdate
    : GNetMessage<GatewayClienAndGameShop_Game2ClienStrangeShopUpdate, ClienAndGameShop, 10> {
    using Self = GatewayClienAndGameShop_Game2ClienStrangeShopUpdate;
    static constexpr const char* SName = "Game2ClienStrangeShopUpdate";
    Uint64 AccountID;
    // A complete record that takes the place of the old contents rather than a list of changes.
    // Indexes for 35_5 should be taken from it once it has arrived.
    SStrangeShopInfoToClient stStrangeShopInfoToClient;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(
            field<U64>("AccountID", &Self::AccountID),
            field<Rec<SStrangeShopInfoToClient>>("stStrangeShopInfoToClient", &Self::stStrangeShopInfoToClient));
    }
};

// All ten structs are listed, 35_9 among them although nothing listens to it. Being registered and
// having a listener are separate matters.
struct GatewayClienAndGameShopFamily
    : FamilyRegistrar<
          GatewayClienAndGameShop_Clien2GameShopRequstBuyItem, GatewayClienAndGameShop_Game2ClienShopAckBuyItem,
          GatewayClienAndGameShop_Clien2GameStrangeShopInfo, GatewayClienAndGameShop_Game2ClienStrangeShopInfo,
          GatewayClienAndGameShop_Clien2GameStrangeShopBuy, GatewayClienAndGameShop_Game2ClienStrangeShopBuy,
          GatewayClienAndGameShop_Clien2GameStrangeShopClientUpdate,
          GatewayClienAndGameShop_Game2ClienStrangeShopClientUpdate,
          GatewayClienAndGameShop_Game2ClienStrangeShopCreate, GatewayClienAndGameShop_Game2ClienStrangeShopUpdate> {};

}  // namespace game
