// Treasure plunder: the players holding a fragment of a treasure (28_27) and the compose of
// a treasure whose fragments are complete (25_3), the fragments taken and the treasure
// given by pushes before the reply. Plunder reports (28_29) are the battle area's.
#include <algorithm>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Treasure.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameBebrisInfoFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using Targets = GatewayClienAndGameBattle_Clien2GameCheckBebris;
using TargetsReply = GatewayClienAndGameBattle_Game2ClienCheckBebris;
using Compound = GatewayClientAndGameTreasure_Client2GameCompoundTreasure;
using CompoundReply = GatewayClientAndGameTreasure_Game2ClientCompoundTreasure;
using UpdateBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientUpdateBebris;
using DeleteBebris = GatewayClientAndGameBebrisInfo_GameNotifyClientDeleteBebris;
using CreateTreasure = GatewayClientAndGameTreasure_GameNotifyClientCreateTreasure;

// Rows in each target list. The account numbering below leaves room for ten per treasure.
constexpr std::int32_t kTargets = 3;
constexpr std::int32_t kFirstBagSlot = 36;  // treasures below it are worn by a hero

}  // namespace

// Registers both handlers. Each looks the treasure up in the server's tables first, and refuses
// with the same code when the id is unknown or the account has no player.
void installPlunderArea(DevServer& server) {
    server.on<Targets>([&server](DevServer::Exchange& ex, const Targets& m) {
        // Declared before the check because a refusal also carries the list, then empty.
        std::vector<SGrabPlayerInfoToClient> rows;
        const Treasure* t = server.tables().getAppointData<Treasure, "ID">(CsvValue(m.dwTreasureID));
        if (!t || !ex.player) {
            ex.reply(*TargetsReply::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_TREASURE_ABNORMAL_ID), rows));
            return;
        }
        const std::int32_t level = ex.player->avatar.dwPlayerLevel;
        // The targets are invented, not taken from stored players, and depend only on the treasure
        // and the asker's level, so asking again gives the same rows.
        for (std::int32_t i = 0; i < kTargets; ++i) {
            SGrabPlayerInfoToClient g;
            // Treasure 1201 gives the low words 12010, 12011 and 12012, so lists of different
            // treasures do not share accounts.
            g.llAccountID = Uint64(kPlunderAccounts, std::uint32_t(m.dwTreasureID * 10 + i));
            g.szPlayerName = "寻宝人" + std::to_string(i + 1);
            // One level below the player, the same, and one above: level 5 gives 4, 5 and 6, while
            // level 1 gives 1, 1 and 2.
            g.dwPlayerLevel = std::max(1, level + i - 1);
            g.dwFirstHeroID = kFirstHeroes[i % 3];
            g.dwBebrisID = CsvValue::toInt32(t->PiecesType());
            g.dwMight = 800 + 150 * i;
            rows.push_back(g);
        }
        ex.reply(*TargetsReply::SNew(ex.account, std::int32_t(0), rows));
    });
    // All refusals come before the first change, so a refused compose leaves fragments and
    // treasures as they were.
    server.on<Compound>([&server](DevServer::Exchange& ex, const Compound& m) {
        auto refuse = [&](std::int32_t code) { ex.reply(*CompoundReply::SNew(ex.account, code)); };
        const Treasure* t = server.tables().getAppointData<Treasure, "ID">(CsvValue(m.dwTreasureID));
        if (!t || !ex.player) return refuse(ErrorCode::RESULTCODE_TREASURE_ABNORMAL_ID);
        auto& frags = ex.player->fragments;
        const std::int32_t id = CsvValue::toInt32(t->PiecesType()), need = CsvValue::toInt32(t->PiecesNumber());
        auto f = std::find_if(frags.begin(), frags.end(), [&](const auto& b) { return b.dwBebrisID == id; });
        // A needed count of zero or less is refused too, otherwise such a table row would give the
        // treasure for nothing.
        if (f == frags.end() || need <= 0 || f->dwNum < need) return refuse(ErrorCode::RESULTCODE_TREASURE_CREATE_MISSINGBEBRIS);
        f->dwNum -= need;
        // The push carries the count left, not the difference: 5 owned with 3 needed sends 2. With
        // exactly 3 owned the entry is removed, so no fragment stays listed at zero.
        if (f->dwNum > 0) {
            ex.reply(*UpdateBebris::SNew(ex.account, id, std::int32_t(SBebrisInfoToClient::ID_dwNum), f->dwNum));
        } else {
            // The iterator f is invalid after this, which is why the push uses id.
            frags.erase(f);
            ex.reply(*DeleteBebris::SNew(ex.account, id));
        }
        // Takes the slot after the highest one in use, but never one below the bag: positions 3,
        // 36 and 40 give 41, and only worn treasures give 36. Gaps are not filled.
        std::int32_t slot = kFirstBagSlot;
        for (const auto& owned : ex.player->treasures) slot = std::max(slot, owned.dwPos + 1);
        auto made = std::make_shared<STreasureInfoToClient>();
        made->dwTreasureID = m.dwTreasureID;
        made->dwPos = slot;
        // The player keeps a copy of its own, separate from the shared object given to the push.
        ex.player->treasures.push_back(*made);
        ex.reply(*CreateTreasure::SNew(ex.account, made));
        // Saved once, when both the fragments and the new treasure are in place, so the two
        // changes go together.
        ex.save();
        ex.reply(*CompoundReply::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
