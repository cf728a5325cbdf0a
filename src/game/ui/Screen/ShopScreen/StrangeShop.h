#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/network/packets/classes/SStrangeShopInfoToClient.h"
#include "runtime/signal/Connection.h"

namespace game {

class CsvManager;
class GameAssetManager;
class KiroSprite;
class UserData;

// What the server-dealt shops share: the shop tab of the shop screen and the two shop
// screens. Shop type 0 is the mystery shop (ItemShop), 1 the prestige shop (PrestigeShop),
// any other an encounter's shop.
namespace StrangeShop {

inline constexpr std::int32_t kMystery = 0;
inline constexpr std::int32_t kPrestige = 1;
inline constexpr std::int32_t kRefreshToken = 60001;
inline constexpr const char* kBought = "购买成功！";

// One entry as the server sent it. A row the table lacks stays (known false) so that no
// later entry shifts: a purchase names the position.
struct Entry {
    std::int32_t id = 0;
    std::int32_t count = 0;
    bool known = false;
    std::int32_t itemID = 0;
    std::string salePrice;  // currency item id "~" amount
};

// The entries of a reply or push, looked up in PrestigeShop or else ItemShop.
std::vector<Entry> entries(const CsvManager* csv, const SStrangeShopInfoToClient& info, bool prestige);

struct Price {
    std::int32_t currency = 0;
    std::int32_t amount = 0;
};
Price price(std::string_view salePrice);

// The local check before a purchase: coins, diamonds and prestige against what the player
// owns, with its toast when short; any other currency is not checked.
bool affordable(const UserData& user, const Price& p, const std::function<void(const std::string&)>& toast);

// How a member of the family draws its rows.
struct Look {
    bool qualityName = false;
    float iconLimit = 28;
    const char* buyButton = "btn_buy";
};

// Fills a "spr_shopListIcon" row; the buy button is enabled only with purchases left and
// calls `buy` through the returned connection.
rt::Connection drawRow(KiroSprite& row, const Entry& e, const Look& look, const CsvManager* csv, GameAssetManager* assets,
                       std::function<void()> buy);

}  // namespace StrangeShop

}  // namespace game
