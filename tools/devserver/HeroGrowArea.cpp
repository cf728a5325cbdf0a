// The growth of heroes (family 23): level-up by eating heroes (23_7), the advance by one
// class eating a duplicate and paying coins (23_9), and deify, breakthrough and sanctify
// paying material items (23_16). Each works on the logged-in account's player, whatever
// account the body names; the changes are pushed (deletions, then field updates) before
// the reply, and a request the client would not send is refused with its result code.
#include <algorithm>
#include <set>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/HeroSoaring.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Uplevel = GatewayClientAndGameHero_Client2GameUplevelHero;
using UplevelReply = GatewayClientAndGameHero_Game2ClientUplevelHero;
using Upclass = GatewayClientAndGameHero_Client2GameUpclassHero;
using UpclassReply = GatewayClientAndGameHero_Game2ClientUpclassHero;
using Upsoaring = GatewayClientAndGameHero_Client2GameUpsoaringHero;
using UpsoaringReply = GatewayClientAndGameHero_Game2ClientUpsoaringHero;
using UpdateHero = GatewayClientAndGameHero_GameNotifyClientUpdateHero;
using DeleteHero = GatewayClientAndGameHero_GameNotifyClientDeleteHero;
using UpdateItem = GatewayClienAndGameItem_Game2ClienUpdateItem;
using DeleteItem = GatewayClienAndGameItem_Game2ClienDeleteItem;

constexpr std::size_t kMaxFood = 8;
constexpr std::int32_t kLastDuplicateClass = 9;
constexpr std::int32_t kFirstAssistSlot = 6;
constexpr std::int32_t kFirstBagSlot = 12;
constexpr std::int32_t kStartCoins = 60000;

SHeroInfoToClient* heroAt(LoginSync& p, std::int32_t pos) {
    for (auto& h : p.heroes)
        if (h.dwPos == pos) return &h;
    return nullptr;
}

std::int32_t qualityOf(const CsvManager& tables, std::int32_t heroID) {
    const Hero* row = tables.getAppointData<Hero, "HeroID">(CsvValue(heroID));
    return row ? row->Qual() : 0;
}

const HeroLevelup* levelRow(const CsvManager& tables, std::int32_t level, std::int32_t quality) {
    if (const auto* rows = tables.getTargetArr<HeroLevelup>())
        for (const auto& r : *rows)
            if (r.HeroLv() == level && r.HeroQual() == quality) return &r;
    return nullptr;
}

void pushHero(DevServer::Exchange& ex, std::int32_t pos, int field, std::int32_t value) {
    ex.reply(*UpdateHero::SNew(ex.account, pos, std::int32_t(field), value));
}

void removeHero(DevServer::Exchange& ex, std::int32_t pos) {
    std::erase_if(ex.player->heroes, [pos](const SHeroInfoToClient& h) { return h.dwPos == pos; });
    ex.reply(*DeleteHero::SNew(ex.account, pos));
}

// The first stack of the item, as the client counts it.
SItemInfoToClient* stackOf(LoginSync& p, std::int32_t itemID) {
    for (auto& it : p.items)
        if (it.dwItemID == itemID) return &it;
    return nullptr;
}

// A change of the hero at `pos` of the exchange's player: `change` sends its pushes and
// answers 0, or answers the code that refuses it having changed nothing. The reply comes
// last either way, after a save when the change was made.
template <class Reply, class Change>
void onHero(DevServer::Exchange& ex, std::int32_t pos, Change change) {
    std::int32_t code = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    if (ex.player) {
        SHeroInfoToClient* hero = heroAt(*ex.player, pos);
        code = hero ? change(*ex.player, hero) : ErrorCode::RESULTCODE_HERO_NONENTITY_POS;
    }
    if (code == 0) ex.save();
    ex.reply(*Reply::SNew(ex.account, code));
}

std::int32_t levelUp(const CsvManager& tables, DevServer::Exchange& ex, const Uplevel& m, LoginSync& p,
                     SHeroInfoToClient* hero) {
    if (m.listEatHeroPos.empty()) return ErrorCode::RESULTCODE_HERO_UPLEVEL_EMPTY;
    if (m.listEatHeroPos.size() > kMaxFood) return ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
    const std::set<std::int32_t> food(m.listEatHeroPos.begin(), m.listEatHeroPos.end());
    if (food.size() != m.listEatHeroPos.size() || food.count(m.dwHeroPos))
        return ErrorCode::RESULTCODE_HERO_ABNORMAL_POS;
    std::int64_t exp = hero->dwExp;
    for (std::int32_t pos : m.listEatHeroPos) {
        const SHeroInfoToClient* eaten = heroAt(p, pos);
        if (!eaten) return ErrorCode::RESULTCODE_HERO_NONENTITY_POS;
        // The line-up is never food.
        if (pos < kFirstAssistSlot) return ErrorCode::RESULTCODE_HERO_ABNORMAL_POS;
        if (const HeroLevelup* r = levelRow(tables, eaten->dwLevel, qualityOf(tables, eaten->dwHeroID))) exp += r->ExpPro();
    }
    const std::int32_t cap = p.avatar.dwPlayerLevel;
    if (hero->dwLevel >= cap) return ErrorCode::RESULTCODE_HERO_UPLEVEL_OVERPLAYER;
    const std::int32_t quality = qualityOf(tables, hero->dwHeroID);
    std::int32_t level = hero->dwLevel;
    while (level < cap) {
        const HeroLevelup* r = levelRow(tables, level, quality);
        if (!r || r->ExpReq() <= 0 || exp < r->ExpReq()) break;
        exp -= r->ExpReq();
        ++level;
    }
    // At the player's level what is left stays just short of the next level.
    if (level >= cap)
        if (const HeroLevelup* r = levelRow(tables, level, quality)) exp = std::min<std::int64_t>(exp, r->ExpReq() - 1);
    const std::int32_t pos = hero->dwPos;
    hero->dwLevel = level;
    hero->dwExp = std::int32_t(std::max<std::int64_t>(exp, 0));
    const std::int32_t newExp = hero->dwExp;
    for (std::int32_t eaten : m.listEatHeroPos) removeHero(ex, eaten);
    pushHero(ex, pos, SHeroInfoToClient::ID_dwLevel, level);
    pushHero(ex, pos, SHeroInfoToClient::ID_dwExp, newExp);
    return 0;
}

std::int32_t advance(const CsvManager& tables, DevServer::Exchange& ex, const Upclass& m, LoginSync& p,
                     SHeroInfoToClient* hero) {
    // Classes 9 and 19 go on by materials (23_16); 20 is the end.
    if (hero->dwClass == kLastDuplicateClass || hero->dwClass >= 19)
        return ErrorCode::RESULTCODE_HERO_UPCLASS_MAX;
    if (m.dwEatHeroPos == m.dwHeroPos) return ErrorCode::RESULTCODE_HERO_UPCLASS_ONESELF;
    const SHeroInfoToClient* eaten = heroAt(p, m.dwEatHeroPos);
    if (!eaten) return ErrorCode::RESULTCODE_HERO_UPCLASS_EMPTY;
    if (m.dwEatHeroPos < kFirstAssistSlot) return ErrorCode::RESULTCODE_HERO_ABNORMAL_POS;
    if (eaten->dwHeroID != hero->dwHeroID) return ErrorCode::RESULTCODE_HERO_UPCLASS_DIFFERENT;
    const HeroFightInfo view(std::make_shared<SHeroInfoToClient>(*hero), std::nullopt, std::nullopt,
                             HeroFightInfo::HeroIds{}, &tables, nullptr);
    const std::int32_t cost = view.hero() ? view.getAdvancedHeroMoney() : 0;
    if (p.avatar.dwMoney < cost) return ErrorCode::RESULTCODE_HERO_UPCLASS_MISSIONMONEY;
    p.avatar.dwMoney -= cost;
    const std::int32_t pos = hero->dwPos;
    const std::int32_t cls = ++hero->dwClass;
    removeHero(ex, m.dwEatHeroPos);
    pushHero(ex, pos, SHeroInfoToClient::ID_dwClass, cls);
    ex.pushAvatar(SAvatarInfoToClient::ID_dwMoney, p.avatar.dwMoney);
    return 0;
}

std::int32_t soar(const CsvManager& tables, DevServer::Exchange& ex, LoginSync& p, SHeroInfoToClient* hero) {
    const Hero* row = tables.getAppointData<Hero, "HeroID">(CsvValue(hero->dwHeroID));
    const HeroSoaring need = HeroSoaring::of(hero->dwClass, row ? row->Qual() : 0);
    if (!need.possible()) return ErrorCode::RESULTCODE_HERO_SOARING_MISSIONCLASS;
    const Hero* into = need.breakthrough ? tables.getAppointData<Hero, "HeroID">(CsvValue(row->Breach())) : nullptr;
    if (need.breakthrough && !into) return ErrorCode::RESULTCODE_HERO_BREAKTHROUGHCUTID_LACKING;
    for (std::size_t i = 0; i < need.items.size(); ++i) {
        const SItemInfoToClient* s = stackOf(p, need.items[i]);
        if (!s || s->dwNum < need.counts[i]) return ErrorCode::RESULTCODE_HERO_SOARING_MISSIONITEM;
    }
    for (std::size_t i = 0; i < need.items.size(); ++i) {
        SItemInfoToClient* s = stackOf(p, need.items[i]);
        s->dwNum -= need.counts[i];
        const std::int32_t slot = s->dwPos;
        if (s->dwNum > 0) {
            ex.reply(*UpdateItem::SNew(ex.account, slot, std::int32_t(SItemInfoToClient::ID_dwNum), s->dwNum));
        } else {
            std::erase_if(p.items, [slot](const SItemInfoToClient& it) { return it.dwPos == slot; });
            ex.reply(*DeleteItem::SNew(ex.account, slot));
        }
    }
    const std::int32_t pos = hero->dwPos;
    if (into) {
        // The hero becomes the one it breaks through into, from class 0 again.
        hero->dwHeroID = into->HeroID();
        hero->dwClass = 0;
        pushHero(ex, pos, SHeroInfoToClient::ID_dwHeroID, hero->dwHeroID);
    } else {
        ++hero->dwClass;
    }
    pushHero(ex, pos, SHeroInfoToClient::ID_dwClass, hero->dwClass);
    return 0;
}

}  // namespace

void installHeroGrowArea(DevServer& server) {
    server.on<Uplevel>([&server](DevServer::Exchange& ex, const Uplevel& m) {
        onHero<UplevelReply>(ex, m.dwHeroPos, [&](LoginSync& p, SHeroInfoToClient* h) { return levelUp(server.tables(), ex, m, p, h); });
    });
    server.on<Upclass>([&server](DevServer::Exchange& ex, const Upclass& m) {
        onHero<UpclassReply>(ex, m.dwHeroPos, [&](LoginSync& p, SHeroInfoToClient* h) { return advance(server.tables(), ex, m, p, h); });
    });
    server.on<Upsoaring>([&server](DevServer::Exchange& ex, const Upsoaring& m) {
        onHero<UpsoaringReply>(ex, m.dwHeroPos, [&](LoginSync& p, SHeroInfoToClient* h) { return soar(server.tables(), ex, p, h); });
    });
}

void addGrowthHeroes(const CsvManager& tables, LoginSync& player) {
    auto owns = [&](std::int32_t heroID) { return tables.getAppointData<Hero, "HeroID">(CsvValue(heroID)) != nullptr; };
    std::int32_t pos = kFirstBagSlot;
    for (const auto& h : player.heroes) pos = std::max(pos, h.dwPos + 1);
    auto add = [&](std::int32_t heroID, std::int32_t level, std::int32_t cls) {
        if (!owns(heroID)) return;
        SHeroInfoToClient h;
        h.dwHeroID = heroID;
        h.dwPos = pos++;
        h.dwLevel = level;
        h.dwClass = cls;
        h.dwNum = 1;
        player.heroes.push_back(h);
    };
    // Food: one- and two-star heroes.
    for (std::int32_t id : {9010, 9010, 9004, 9008, 9010}) add(id, 1, 0);
    // Duplicates at several classes of each first hero, whichever the player picks.
    for (std::int32_t id : kFirstHeroes)
        for (std::int32_t cls : {2, 0, 1}) add(id, 1, cls);
    // A class-9 four-star hero and what its breakthrough takes.
    add(9007, 10, kLastDuplicateClass);
    const HeroSoaring need = HeroSoaring::of(kLastDuplicateClass, qualityOf(tables, 9007));
    for (std::size_t i = 0; i < need.items.size(); ++i) addToStack(player, need.items[i], need.counts[i]);
    // A class-9 five-star hero and what its deify takes, on top of the same items' stacks.
    add(9107, 10, kLastDuplicateClass);
    const HeroSoaring deify = HeroSoaring::of(kLastDuplicateClass, qualityOf(tables, 9107));
    for (std::size_t i = 0; i < deify.items.size(); ++i) addToStack(player, deify.items[i], deify.counts[i]);
    player.avatar.dwMoney = std::max(player.avatar.dwMoney, kStartCoins);
}

}  // namespace devserver
