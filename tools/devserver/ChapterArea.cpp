// The chapter screen's requests: 28_42 moves the idle battle to a chapter already reached
// (its first map), 45_1 uses boss tickets (item 80001), each a boss fight. The changes are
// pushed before the reply; anything else is refused.
#include <algorithm>
#include <cstdlib>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Pve.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using SelectSection = GatewayClienAndGameBattle_Client2GameSelectSectionID;
using SectionSet = GatewayClienAndGameBattle_Game2ClientSelectSectionID;
using UseItem = GatewayClienAndGameUse_Clien2GameUseItemNew;
using ItemUsed = GatewayClienAndGameUse_Game2ClienUseReturn;
using Avatar = SAvatarInfoToClient;
constexpr std::int32_t kRefused = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;

// Returns the result code the reply carries: 0 after moving, kRefused with nothing changed.
// dwSectionID is the upper limit and is left alone, so a player who has reached chapter 5 can go
// back to 3 and later return to 5.
std::int32_t selectSection(const CsvManager& tables, DevServer::Exchange& ex, std::int32_t section) {
    if (!ex.player) return kRefused;
    auto& a = ex.player->avatar;
    const Pve* row = tables.getAppointData<Pve, "SectionID">(CsvValue(section));
    if (!row || section > a.dwSectionID) return kRefused;
    a.dwOfflineSectionID = section;
    // atoi stops at the first character that is not a digit, so a text like "101,102" would give
    // 101.
    a.dwMapID = std::atoi(std::string(row->CheckpointsID()).c_str());
    ex.pushAvatar(Avatar::ID_dwMapID, a.dwMapID);
    ex.pushAvatar(Avatar::ID_dwOfflineSectionID, section);
    ex.save();
    return 0;
}

// Spends from the first stack of the item only: a count of 5 against a first stack of 3 is
// refused, even if another stack could make up the rest. A count of zero or less is refused up
// front, since subtracting a negative one would add tickets.
std::int32_t useTickets(DevServer::Exchange& ex, std::int32_t item, std::int32_t count) {
    if (!ex.player || item != kBossTicket || count <= 0) return kRefused;
    auto& items = ex.player->items;
    auto it = std::find_if(items.begin(), items.end(), [&](const SItemInfoToClient& s) { return s.dwItemID == item; });
    if (it == items.end() || it->dwNum < count) return kRefused;
    it->dwNum -= count;
    if (it->dwNum == 0) {
        // The slot is read through the iterator, so this message has to be built before the erase
        // invalidates it.
        ex.reply(*GatewayClienAndGameItem_Game2ClienDeleteItem::SNew(ex.account, it->dwPos));
        items.erase(it);
    } else {
        ex.reply(*GatewayClienAndGameItem_Game2ClienUpdateItem::SNew(ex.account, it->dwPos,
                                                                     std::int32_t(SItemInfoToClient::ID_dwNum), it->dwNum));
    }
    auto& a = ex.player->avatar;
    a.dwBossSurplus += count;
    ex.pushAvatar(Avatar::ID_dwBossSurplus, a.dwBossSurplus);
    ex.save();
    return 0;
}

}  // namespace

void installChapterArea(DevServer& server) {
    server.on<SelectSection>([&server](DevServer::Exchange& ex, const SelectSection& m) {
        // selectSection runs while the reply's arguments are evaluated, so its field pushes are
        // sent ahead of the reply holding its code.
        ex.reply(*SectionSet::SNew(ex.account, selectSection(server.tables(), ex, m.dwSectionID)));
    });
    server.on<UseItem>([](DevServer::Exchange& ex, const UseItem& m) {
        ex.reply(*ItemUsed::SNew(ex.account, useTickets(ex, m.dwItemID, m.dwNum)));
    });
}

}  // namespace devserver
