// The storehouse dungeons (family 44), kept per account while the server runs. A new
// account has four: one fresh, one half fought, one cleared with its award waiting and one
// finished. A difficulty (44_3) is chosen once per dungeon, from its unlock level; the award
// (44_7) pays a cleared dungeon's currencies once; giving up (44_9) costs a try and leaves
// the dungeon fresh. Every change is pushed (44_5) before the reply; anything else is refused
// with the dungeon's result code.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/CsvValue.h"
#include "game/model/csvData/Pve.h"
#include "game/network/packets/gateway/GatewayClienAndGameStorehouseFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Get = GatewayClienAndGameStorehouse_Clien2GameGetStorehouse;
using Got = GatewayClienAndGameStorehouse_Game2ClienGetStorehouse;
using SetHard = GatewayClienAndGameStorehouse_Clien2GameSetHard;
using HardSet = GatewayClienAndGameStorehouse_Game2ClienSetHard;
using Update = GatewayClienAndGameStorehouse_Game2ClienUpdateStorehouse;
using Over = GatewayClienAndGameStorehouse_Client2GameOverStorehouse;
using Overed = GatewayClienAndGameStorehouse_Game2ClientOverStorehouse;
using Cede = GatewayClienAndGameStorehouse_Client2GameCedeStorehouse;
using Ceded = GatewayClienAndGameStorehouse_Game2ClientCedeStorehouse;
using Record = SStorehousePVEToClient;

// These two markers stand in dwCheckpointsID in place of a map id: cleared means the award is
// still to be collected, finished means it has been paid.
constexpr std::int32_t kCleared = 2147483647;
constexpr std::int32_t kFinished = 2147483646;
// Indexed by difficulty minus one: difficulty 3 needs level 60.
constexpr std::int32_t kUnlock[] = {20, 40, 60, 80};

using Dungeons = std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Record>>;

// Takes the id before the first $ of the section's map list, so "60201$60202" gives 60201. Without
// a $ the whole text is read, and an unknown section gives 0.
std::int32_t firstMap(const CsvManager& tables, std::int32_t section) {
    const Pve* row = tables.getAppointData<Pve, "SectionID">(CsvValue(section));
    return row ? CsvValue::toInt32(std::string_view(row->CheckpointsID()).substr(0, row->CheckpointsID().find('$'))) : 0;
}

// The tries left are kept in dwIsOpen. Without an hp argument the enemy HP list is empty, as for a
// dungeon not yet fought.
Record dungeon(std::int32_t tries, std::int32_t section, std::int32_t hard, std::int32_t at, std::vector<std::int32_t> hp = {}) {
    Record r;
    r.dwIsOpen = tries;
    r.dwSectionID = section;
    r.dwhard = hard;
    r.dwCheckpointsID = at;
    r.listNPCHP = std::move(hp);
    return r;
}

// try_emplace adds an empty list only for an account not seen before, and fresh then has it filled
// once. The caller gets a reference to the kept list, so changes through it last.
std::vector<Record>& dungeonsOf(Dungeons& all, const CsvManager& tables, const Uint64& account) {
    auto [it, fresh] = all.try_emplace({account.high, account.low});
    if (fresh)
        it->second = {dungeon(3, 2001, 0, firstMap(tables, 2001)),
                      // half of the second map's enemies' HP left (the Monster rows 5009 and 5010)
                      dungeon(2, 2101, 1, 60202, {900, 0, 975, 0, 0, 0}),
                      dungeon(2, 2202, 2, kCleared), dungeon(1, 2301, 1, kFinished)};
    return it->second;
}

// The kept dungeon of that section's hundred.
Record* find(std::vector<Record>& list, std::int32_t section) {
    // The difficulty changes only the last digits of a section, so comparing hundreds finds the
    // dungeon whichever is chosen: 2203 matches a kept 2202, both being 22. The pointer leads into
    // the list, which the handlers never grow after its creation.
    auto it = std::find_if(list.begin(), list.end(), [section](const Record& r) { return r.dwSectionID / 100 == section / 100; });
    return it == list.end() ? nullptr : &*it;
}

// The section of a dungeon before its difficulty: the hundred's first.
std::int32_t baseOf(std::int32_t section) { return section / 100 * 100 + 1; }

}  // namespace

// All four handlers share one map through the pointer they capture. It is keyed by account rather
// than player, so only choosing a difficulty looks at the player, for the level.
void installStorehouseArea(DevServer& server) {
    auto all = std::make_shared<Dungeons>();
    server.on<Get>([all, &server](DevServer::Exchange& ex, const Get&) {
        std::vector<std::shared_ptr<Record>> out;
        // Each record is copied for the reply, so the message does not point into the kept list.
        for (const Record& r : dungeonsOf(*all, server.tables(), ex.account)) out.push_back(std::make_shared<Record>(r));
        ex.reply(*Got::SNew(ex.account, out));
    });
    server.on<SetHard>([all, &server](DevServer::Exchange& ex, const SetHard& m) {
        const Record& sent = m.stStorehousePVEToClient;
        Record* r = find(dungeonsOf(*all, server.tables(), ex.account), sent.dwSectionID);
        // Without a player the level counts as 0, which is below every unlock level.
        const std::int32_t level = ex.player ? ex.player->avatar.dwPlayerLevel : 0;
        std::int32_t res = 0;
        // The section must agree with the difficulty: for base 2001, difficulty 3 has to come with
        // 2003. The range check also keeps the kUnlock index below within 0 to 3.
        if (!r || sent.dwhard < 1 || sent.dwhard > 4 || sent.dwSectionID != baseOf(r->dwSectionID) + sent.dwhard - 1)
            res = ErrorCode::RESULTCODE_STOREHOUSEPVE_PARAMETER;
        else if (r->dwhard != 0) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_ONLY_ONCE;
        else if (r->dwIsOpen == 0) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_IS_OVER;
        else if (level < kUnlock[sent.dwhard - 1]) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_LEVEL_LACKING;
        if (res == 0) {
            r->dwhard = sent.dwhard;
            r->dwSectionID = sent.dwSectionID;
            // Must follow the new section id, since the first map is looked up from it.
            r->dwCheckpointsID = firstMap(server.tables(), r->dwSectionID);
            r->listNPCHP.clear();
            ex.reply(*Update::SNew(ex.account, *r));
        }
        ex.reply(*HardSet::SNew(ex.account, res));
    });
    server.on<Over>([all, &server](DevServer::Exchange& ex, const Over& m) {
        Record* r = find(dungeonsOf(*all, server.tables(), ex.account), m.dwSectionID);
        std::int32_t res = 0;
        // Only a cleared dungeon passes: one already paid and one still being fought get different
        // codes.
        if (!r) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_PARAMETER;
        else if (r->dwCheckpointsID == kFinished) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_ALREADY_REWARD;
        else if (r->dwCheckpointsID != kCleared) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_NOT_OVER;
        if (res == 0) {
            std::vector<SBattleDropItemToClient> pay;
            // The reward is read from the row of the section at its chosen difficulty. Without
            // such a row the list of payments stays empty.
            if (const Pve* row = server.tables().getAppointData<Pve, "SectionID">(CsvValue(r->dwSectionID)))
                for (std::string_view entry : IntegrateManager::splitCells(row->PerfectReward(), "$")) {
                    // Each entry reads id~count. Entries without a ~ and those whose id is not
                    // coins, diamonds or prestige are skipped, so a listed item is not paid out.
                    const auto tilde = entry.find('~');
                    const std::int32_t id = CsvValue::toInt32(entry.substr(0, tilde));
                    if (tilde == std::string_view::npos || (id != kCoins && id != kDiamonds && id != kPrestige)) continue;
                    SBattleDropItemToClient d;
                    d.dwItemID = id;
                    d.dwItemCnt = CsvValue::toInt32(entry.substr(tilde + 1));
                    pay.push_back(d);
                }
            grant(server.tables(), ex, pay);
            ex.save();
            // Marking it finished is what makes the award single: a second request finds this
            // marker and is refused.
            r->dwCheckpointsID = kFinished;
            ex.reply(*Update::SNew(ex.account, *r));
        }
        ex.reply(*Overed::SNew(ex.account, res));
    });
    // A dungeon can be given up at any stage before its award is paid, even a cleared one, whose
    // waiting award is then dropped.
    server.on<Cede>([all, &server](DevServer::Exchange& ex, const Cede& m) {
        Record* r = find(dungeonsOf(*all, server.tables(), ex.account), m.dwSectionID);
        std::int32_t res = 0;
        if (!r) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_PARAMETER;
        else if (r->dwIsOpen == 0 || r->dwCheckpointsID == kFinished) res = ErrorCode::RESULTCODE_STOREHOUSEPVE_IS_OVER;
        if (res == 0) {
            // Taken before the record is overwritten. Giving up 2202 with 2 tries left leaves 2201
            // with 1 try, no difficulty and no HP list; at 0 tries both choosing a difficulty and
            // giving up are refused.
            const std::int32_t base = baseOf(r->dwSectionID);
            *r = dungeon(r->dwIsOpen - 1, base, 0, firstMap(server.tables(), base));
            ex.reply(*Update::SNew(ex.account, *r));
        }
        ex.reply(*Ceded::SNew(ex.account, res));
    });
}

}  // namespace devserver
