#include "devserver/DevPlayer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Treasure.h"
#include "runtime/log/Log.h"

namespace devserver {

using namespace game;

namespace {

SBattleDropItemToClient drop(std::int32_t id, std::int32_t count) {
    SBattleDropItemToClient d;
    d.dwItemID = id;
    d.dwItemCnt = count;
    return d;
}

bool isCurrency(std::int32_t id) { return id >= 90001 && id <= 90009; }

}  // namespace

void loadTables(CsvManager& tables, const std::string& folder) {
    for (const char* name : {"Hero", "Equipment", "Treasure", "Item", "Map", "Pve"}) {
        const auto file = std::filesystem::path(folder) / (std::string(name) + ".csv");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            rt::log("devserver", "no table " + file.string() + "; the players it makes lack that part", 5);
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        tables.analysisCsv(name, text.str());
    }
}

LoginSync newPlayer(const CsvManager& tables, const std::string& name, std::int32_t headPic, std::int32_t now) {
    LoginSync s;
    s.nowTime = now;
    auto& a = s.avatar;
    a.szPlayerName = name;
    a.dwHeadPic = headPic;
    a.dwPlayerLevel = 1;
    a.dwPower = 50;
    a.dwMoney = 5000;
    a.dwDescoverySurplus = 10;
    a.dwBossSurplus = 3;
    a.dwLeaveTime = now;
    if (const auto* sections = tables.getTargetArr<Pve>(); sections && !sections->empty()) {
        const Pve& first = sections->front();
        a.dwSectionID = a.dwOfflineSectionID = first.SectionID();
        a.dwMapID = std::atoi(std::string(first.CheckpointsID()).c_str());
    }
    s.accountInfo.dwGold = 100;

    if (const auto* pieces = tables.getTargetArr<Equipment>())
        for (std::size_t i = 0; i < pieces->size() && i < 2; ++i) {
            SEquipmentInfoToClient e;
            e.dwEquipmentID = (*pieces)[i].ID();
            e.dwPos = 36 + std::int32_t(i);
            s.equipment.push_back(e);
            if (i == 0 && (*pieces)[i].PiecesType() > 0) {
                SBebrisInfoToClient f;
                f.dwBebrisID = (*pieces)[i].PiecesType();
                f.dwNum = 3;
                s.fragments.push_back(f);
            }
        }
    if (const auto* treasures = tables.getTargetArr<Treasure>(); treasures && !treasures->empty()) {
        STreasureInfoToClient t;
        t.dwTreasureID = treasures->front().ID();
        t.dwPos = 36;
        s.treasures.push_back(t);
    }
    if (const auto* heroes = tables.getTargetArr<Hero>(); heroes && !heroes->empty() && heroes->front().PiecesType() > 0) {
        SBebrisInfoToClient f;
        f.dwBebrisID = heroes->front().PiecesType();
        f.dwNum = 5;
        s.fragments.push_back(f);
    }
    std::int32_t firstItem = 0;
    if (const auto* items = tables.getTargetArr<Item>())
        for (const Item& row : *items) {
            if (isCurrency(row.ItemID()) || (row.Type() != 5 && row.Type() != 6) || s.items.size() >= 3) continue;
            SItemInfoToClient it;
            it.dwItemID = row.ItemID();
            it.dwPos = std::int32_t(s.items.size()) + 1;
            it.dwNum = 2;
            s.items.push_back(it);
            if (!firstItem) firstItem = row.ItemID();
        }

    s.offlineFights = 6;
    s.offlineDrops = mapDrops(tables, a.dwMapID, s.offlineFights);
    if (firstItem) s.offlineDrops.push_back(drop(firstItem, 1));
    a.dwLeaveTime = now - (2 * 3600 + 5 * 60 + 30);
    return s;
}

std::vector<SBattleDropItemToClient> mapDrops(const CsvManager& tables, std::int32_t mapID, std::int32_t fights) {
    std::vector<SBattleDropItemToClient> out;
    const auto* rows = tables.getTargetArr<Map>();
    if (!rows || fights <= 0) return out;
    for (const Map& m : *rows)
        if (m.MapID() == mapID) {
            if (m.SilverAward() > 0) out.push_back(drop(90001, m.SilverAward() * fights));
            if (m.ExpRewards() > 0) out.push_back(drop(90005, m.ExpRewards() * fights));
            break;
        }
    return out;
}

std::int32_t fightSeconds(const CsvManager& tables, std::int32_t sectionID) {
    if (const auto* rows = tables.getTargetArr<Pve>())
        for (const Pve& p : *rows)
            if (p.SectionID() == sectionID && p.Min() > 0) return p.Min();
    return 30;
}

}  // namespace devserver
