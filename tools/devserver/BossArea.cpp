// The world boss: both bosses share a fight window that opens a minute after a login when
// none is open or coming and lasts ten minutes (its opening is told on the clock the
// account was given at its login: the recorded player keeps its own) (the boss-over push 28_19 goes to everyone
// at its end, and each boss's ranking becomes its last fight's report). A hit (28_18) is
// the server's to size: the player's level decides it; its push and another player's hit
// (28_25) come before the reply, which names the next hit's cooldown. The ranking (28_22)
// is the boss last asked about (28_8); a cheer (28_10) costs what the client's cheer list
// says and raises the player's bonus and prestige, pushed before the reply.
#include <algorithm>
#include <map>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {
using BossInfo = GatewayClienAndGameBattle_Clien2GameBossInfo;
using BossInfoReply = GatewayClienAndGameBattle_Game2ClienBossInfo;
using Cheer = GatewayClienAndGameBattle_Clien2GameEnhanceMorale;
using CheerReply = GatewayClienAndGameBattle_Game2ClienEnhanceMorale;
using Report = GatewayClienAndGameBattle_Clien2GamePriorPeriod;
using ReportReply = GatewayClienAndGameBattle_Game2ClienPriorPeriod;
using Ranking = GatewayClienAndGameBattle_Clien2GameHurtRankList;
using RankingReply = GatewayClienAndGameBattle_Game2ClienHurtRankList;
using CutBossHP = GatewayClienAndGameBattle_Clien2GameCutBossHP;
using BossCD = GatewayClienAndGameBattle_CLIENT2GAME_BATTLE_GAME_ACK_CLIENT_BOSS_CD;
using Hit = GatewayClienAndGameBattle_Game2ClienSomeoneHitBoss;
using BossOver = GatewayClienAndGameBattle_GameNotifyClienBossOver;
using Avatar = SAvatarInfoToClient;

constexpr std::int32_t kOpensAfterLogin = 60;
constexpr std::int32_t kWindowSeconds = 600;
constexpr std::int32_t kHitSeconds = 5;
constexpr std::int32_t kFirstBoss = 8001, kSecondBoss = 8002;
const Uint64 kPasserBy(0x7e57, 1);
constexpr const char* kPasserByName = "路人甲";

struct ByAccount {
    bool operator()(const Uint64& a, const Uint64& b) const {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};
template <class T>
using PerAccount = std::map<Uint64, T, ByAccount>;

struct Fighter {
    std::string name;
    std::int32_t hurt = 0;
};

struct Boss {
    std::int32_t id = 0;
    std::int32_t level = 1;
    std::int32_t hp = 0;
    PerAccount<Fighter> fighters;
    SBosswarPriorPeriodToClient last;
    std::int32_t startedAt = 0;

    // The client's own formula for the report's max HP.
    std::int32_t maxHp() const { return (id == kFirstBoss ? 3000000 + 370000 * level : 5000000 + 420000 * level); }
    std::vector<std::pair<Uint64, Fighter>> ranked() const {
        std::vector<std::pair<Uint64, Fighter>> out(fighters.begin(), fighters.end());
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second.hurt > b.second.hurt; });
        return out;
    }
    std::int32_t rankOf(const Uint64& who) const {
        const auto r = ranked();
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].first == who) return std::int32_t(i + 1);
        return 0;
    }
    // The fight ends (killed by `killer`, or escaped when none): its report is kept and
    // the next boss comes a level higher when killed.
    void end(std::int32_t now, const Fighter* killer) {
        SBosswarPriorPeriodToClient r;
        r.dwBossDLevel = level;
        r.dwBossDTime = std::max(0, now - startedAt);
        if (killer) r.szBossKilllerName = killer->name, r.dwBossKilllerHP = killer->hurt;
        for (const auto& [who, f] : ranked()) {
            if (r.szBossHurtName.size() == 3) break;
            r.szBossHurtName.push_back(f.name);
            r.dwBossHurtHP.push_back(f.hurt);
        }
        if (!fighters.empty()) r.szBossLuckName.push_back(fighters.begin()->second.name);
        last = r;
        if (killer) ++level;
        hp = maxHp();
        fighters.clear();
        startedAt = now;
    }
};

struct World {
    std::int32_t opensAt = 0, closesAt = 0;
    std::map<std::int32_t, Boss> bosses;
    PerAccount<std::int32_t> chosen;    // the boss an account asked about last
    PerAccount<std::int32_t> nextHit;   // the earliest moment of an account's next hit
    PerAccount<std::int32_t> offset;    // the account's clock less the server's
    rt::Connection windowEnd;

    World() {
        for (std::int32_t id : {kFirstBoss, kSecondBoss}) {
            Boss& b = bosses[id];
            b.id = id;
            b.hp = b.maxHp();
            // A report to show before the first fight ends.
            b.fighters[kPasserBy] = {kPasserByName, 120000};
            b.fighters[Uint64(0x7e57, 2)] = {"路人乙", 80000};
            b.end(0, nullptr);
            b.last.dwBossDTime = 1520;
            b.last.szBossKilllerName = kPasserByName;
            b.last.dwBossKilllerHP = 120000;
        }
    }
    bool open(std::int32_t now) const { return now >= opensAt && now < closesAt; }
    Boss& of(const Uint64& account) {
        auto c = chosen.find(account);
        return bosses[c == chosen.end() ? kFirstBoss : c->second];
    }
};

}  // namespace

void installBossArea(DevServer& server) {
    auto world = std::make_shared<World>();
    server.afterSync([&server, world](DevServer::Exchange& ex) {
        const std::int32_t now = server.now();
        world->offset[ex.account] = ex.player ? ex.player->nowTime - now : 0;
        if (now < world->closesAt) return;  // a window is open or coming
        world->opensAt = now + kOpensAfterLogin;
        world->closesAt = world->opensAt + kWindowSeconds;
        for (auto& [id, b] : world->bosses) b.startedAt = world->opensAt;
        std::weak_ptr<World> weak = world;
        world->windowEnd = server.net().loop().setTimeout(std::int64_t(world->closesAt - now) * 1000, [&server, weak] {
            auto w = weak.lock();
            if (!w) return;
            for (auto& [id, b] : w->bosses) b.end(server.now(), nullptr);
            w->nextHit.clear();
            server.broadcast(*BossOver::SNew(Uint64()));
        });
    });
    server.on<BossInfo>([&server, world](DevServer::Exchange& ex, const BossInfo& m) {
        auto b = world->bosses.find(m.dwBossID);
        if (b == world->bosses.end()) b = world->bosses.find(kFirstBoss);
        world->chosen[ex.account] = b->first;
        const Boss& boss = b->second;
        const auto f = boss.fighters.find(ex.account);
        const std::int32_t cd = std::max(0, world->nextHit[ex.account] - server.now());
        ex.reply(*BossInfoReply::SNew(ex.account, boss.id, boss.level, boss.hp, boss.maxHp(), std::int32_t(0),
                                      std::int32_t(0), world->opensAt + world->offset[ex.account], cd, f == boss.fighters.end() ? 0 : f->second.hurt,
                                      boss.rankOf(ex.account)));
    });
    server.on<CutBossHP>([&server, world](DevServer::Exchange& ex, const CutBossHP&) {
        const std::int32_t now = server.now();
        auto refuse = [&](std::int32_t code) { ex.reply(*BossCD::SNew(ex.account, std::int32_t(0), code)); };
        if (!ex.player) return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        if (!world->open(now)) return refuse(ErrorCode::RESULTCODE_BATTLE_BOSSWAR_SLEEP);
        if (now < world->nextHit[ex.account]) return refuse(ErrorCode::RESULTCODE_BATTLE_BOSSWAR_CD);
        Boss& boss = world->of(ex.account);
        const Avatar& a = ex.player->avatar;
        auto hit = [&](const Uint64& who, const std::string& name, std::int32_t damage) {
            Fighter& f = boss.fighters[who];
            f.name = name;
            damage = std::min(damage, boss.hp);
            f.hurt += damage;
            boss.hp -= damage;
            const Fighter& me = boss.fighters[ex.account];
            ex.reply(*Hit::SNew(ex.account, who, name, damage, boss.id, boss.hp, me.hurt, boss.rankOf(ex.account)));
            if (boss.hp <= 0) boss.end(now, &f);
        };
        // The player's morale bonus raises its hits.
        hit(ex.account, a.szPlayerName, (20000 + 1000 * a.dwPlayerLevel) * (100 + a.dwHasEnhanceMorale) / 100);
        hit(kPasserBy, kPasserByName, 15000);
        world->nextHit[ex.account] = now + kHitSeconds;
        ex.reply(*BossCD::SNew(ex.account, kHitSeconds, std::int32_t(0)));
    });
    server.on<Ranking>([world](DevServer::Exchange& ex, const Ranking&) {
        std::vector<SBossRankInfo> rows;
        for (const auto& [who, f] : world->of(ex.account).ranked()) {
            SBossRankInfo r;
            r.szName = f.name;
            r.dwHurt = f.hurt;
            rows.push_back(r);
        }
        ex.reply(*RankingReply::SNew(ex.account, std::int32_t(0), rows));
    });
    server.on<Report>([world](DevServer::Exchange& ex, const Report& m) {
        auto b = world->bosses.find(m.dwBossID);
        ex.reply(*ReportReply::SNew(ex.account, b == world->bosses.end() ? SBosswarPriorPeriodToClient{} : b->second.last));
    });
    // The cheer types of the client's list: x0 3000 coins, x1 98, x2 980 and x3 100
    // diamonds, raising the bonus by 1, 5, 30 and 100 percent.
    server.on<Cheer>([](DevServer::Exchange& ex, const Cheer& m) {
        struct Price {
            bool coins;
            std::int32_t cost, bonus, prestige, money;
        };
        static constexpr Price kPrices[] = {{true, 3000, 1, 100, 0}, {false, 98, 5, 1000, 0},
                                            {false, 980, 30, 10000, 0}, {false, 100, 100, 1000, 50000}};
        auto refuse = [&](std::int32_t code) { ex.reply(*CheerReply::SNew(ex.account, code)); };
        const std::int32_t kind = m.dwEnhanceType % 10;
        if (!ex.player || m.dwEnhanceType < 0 || m.dwEnhanceType > 13 || kind > 3)
            return refuse(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR);
        const Price& p = kPrices[kind];
        Avatar& a = ex.player->avatar;
        auto& gold = ex.player->accountInfo.dwGold;
        if (p.coins ? a.dwMoney < p.cost : gold < p.cost)
            return refuse(p.coins ? ErrorCode::RESULTCODE_COMMON_MISSING_MONEY : ErrorCode::RESULTCODE_COMMON_MISSING_GOLD);
        if (p.coins) a.dwMoney -= p.cost;
        else gold -= p.cost;
        a.dwMoney += p.money;
        if (p.coins || p.money) ex.pushAvatar(Avatar::ID_dwMoney, a.dwMoney);
        if (!p.coins) ex.pushAccount(SAccountInfoToClient::ID_dwGold, gold);
        a.dwHasEnhanceMorale += p.bonus;
        ex.pushAvatar(Avatar::ID_dwHasEnhanceMorale, a.dwHasEnhanceMorale);
        a.dwPrestige += p.prestige;
        ex.pushAvatar(Avatar::ID_dwPrestige, a.dwPrestige);
        ex.save();
        ex.reply(*CheerReply::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
