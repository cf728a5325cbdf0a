// Opening boxes from the bag (37_1) and strengthening equipment (24_7), on the logged-in
// account's player whatever account the body names. An opened box pays coins; a
// strengthening costs what the client shows and never raises a piece past the player's
// level. The changed records are pushed, then the reply goes.
#include <algorithm>
#include <memory>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using Open = GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN;
using OpenReply = GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT;
using UpdateItem = GatewayClienAndGameItem_Game2ClienUpdateItem;
using DeleteItem = GatewayClienAndGameItem_Game2ClienDeleteItem;
using Uplevel = GatewayClientAndGameEquipment_Client2GameUplevelEquipment;
using UplevelReply = GatewayClientAndGameEquipment_Game2ClientUplevelEquipment;
using UpdateEquipment = GatewayClientAndGameEquipment_GameNotifyClientUpdateEquipment;

constexpr std::int32_t kBoxType = 5;
constexpr std::int32_t kCoinsPerBox = 1000;

// Returns 0 when the boxes may be opened. That result also promises the handler that the player
// exists, that the position is filled, and that the count lies between 1 and the number held.
std::int32_t openRefusal(const CsvManager& tables, const LoginSync* player, const Open& m) {
    if (!player) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    const auto& items = player->items;
    auto it = std::find_if(items.begin(), items.end(), [&](const SItemInfoToClient& s) { return s.dwPos == m.dwPos; });
    // The client names both the position and the item id. Both must fit, so a request based on an
    // outdated bag does not open whatever now lies at that position.
    if (it == items.end() || it->dwItemID != m.dwType) return ErrorCode::RESULTCODE_ITEM_NONENTITY_POS;
    const Item* row = tables.getAppointData<Item, "ItemID">(CsvValue(m.dwType));
    if (!row || row->Type() != kBoxType) return ErrorCode::RESULTCODE_ITEM_ABNORMAL_ID;
    if (m.dwNum <= 0 || m.dwNum > it->dwNum) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    return 0;
}
}  // namespace

void installBagArea(DevServer& server) {
    server.on<Open>([&server](DevServer::Exchange& ex, const Open& m) {
        if (const std::int32_t code = openRefusal(server.tables(), ex.player, m))
            return ex.reply(*OpenReply::SNew(ex.account, code));
        auto& items = ex.player->items;
        // Needs no test against end(), because openRefusal has just found a record at this
        // position.
        auto it = std::find_if(items.begin(), items.end(), [&](const SItemInfoToClient& s) { return s.dwPos == m.dwPos; });
        it->dwNum -= m.dwNum;
        // Opening 2 of 5 boxes pushes a count of 3 and pays 2000 coins; opening all 5 deletes the
        // record.
        if (it->dwNum > 0) {
            ex.reply(*UpdateItem::SNew(ex.account, it->dwPos, std::int32_t(SItemInfoToClient::ID_dwNum), it->dwNum));
        } else {
            // The message must be built before the erase, since erasing invalidates the iterator
            // it reads the position from.
            ex.reply(*DeleteItem::SNew(ex.account, it->dwPos));
            items.erase(it);
        }
        SBattleDropItemToClient coins;
        coins.dwItemID = kCoins;
        coins.dwItemCnt = kCoinsPerBox * m.dwNum;
        grant(server.tables(), ex, {coins});
        ex.save();
        ex.reply(*OpenReply::SNew(ex.account, std::int32_t(0)));
    });

    server.on<Uplevel>([&server](DevServer::Exchange& ex, const Uplevel& m) {
        // Refusals carry level 0 beside the code; the success reply carries the new level.
        auto refuse = [&](std::int32_t code) { ex.reply(*UplevelReply::SNew(ex.account, code, std::int32_t(0))); };
        if (!ex.player) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        auto& pieces = ex.player->equipment;
        auto it = std::find_if(pieces.begin(), pieces.end(),
                               [&](const SEquipmentInfoToClient& e) { return e.dwPos == m.dwEquipmentPos; });
        if (it == pieces.end()) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_NONENTITY_POS);
        auto& a = ex.player->avatar;
        // Equal levels are refused already, because the step below adds one. With the player at
        // level 20, a piece at 19 can still rise to 20 and then stops.
        if (it->dwLevel >= a.dwPlayerLevel) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPLEVEL_OVERPLAYER);
        // The client's own price of the next level.
        const EquipmentFightInfo view(std::make_shared<SEquipmentInfoToClient>(*it), &server.tables());
        if (!view.hasRow()) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_ABNORMAL_ID);
        // The view was built from a copy of the piece at its present level, so this is the price
        // of the step about to be made. It has to be read before dwLevel is raised.
        const std::int32_t cost = view.getLevelUpEquipMoney();
        if (a.dwMoney < cost) return refuse(ErrorCode::RESULTCODE_EQUIPMENT_UPLEVEL_MISSIONMONEY);
        // All checks are done by now, so the coins and the level change together or not at all.
        a.dwMoney -= cost;
        ++it->dwLevel;
        ex.pushAvatar(SAvatarInfoToClient::ID_dwMoney, a.dwMoney);
        // The push names the changed field and gives its new value, so the client receives the
        // level itself and not an increase.
        ex.reply(*UpdateEquipment::SNew(ex.account, it->dwPos, std::int32_t(SEquipmentInfoToClient::ID_dwLevel),
                                        it->dwLevel, std::int32_t(0)));
        ex.save();
        ex.reply(*UplevelReply::SNew(ex.account, std::int32_t(0), it->dwLevel));
    });
}

}  // namespace devserver
