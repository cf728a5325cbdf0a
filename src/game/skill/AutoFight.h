#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/network/api/Uint64.h"
#include "game/network/packets/classes/SGrabPlayerInfoToClient.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/skill/AutoFightData.h"
#include "game/skill/FightHP.h"
#include "runtime/context/Lifetime.h"
#include "runtime/loop/Timer.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Injector;
class Loop;
class TweenManager;
}  // namespace rt

namespace game {

class CsvManager;
class Descovery;
class FightDamageSignal;
class FightRandom;
class HeroFightInfo;
class Map;
class Pve;
class ServerClock;
class SkillResultManager;
class UserData;
struct GatewayClienAndGameDescovery_Game2ClienDescoveryRun;

// The idle battle: a one-second countdown between fights; at 0 the next fight is built (a
// random map of the idle chapter, a queued chapter boss or a queued opponent team) and its
// fighters act in the order mine 1, enemy 1, ..., mine 6, enemy 6, one named delayed call
// "nextFight" per step, until one side is wiped out; then the result is reported on
// getAwardChange and the next countdown starts. Also the world-boss hit cycle, the
// exploration runs and the chat send cooldown. It draws nothing: screens listen to its
// signals and read its fields.
class AutoFight {
public:
    static constexpr int kPve = 0, kArena = 1, kPlunder = 2;
    // Fight log kinds.
    static constexpr int LOG_START = 2, LOG_EVENT = 3, LOG_HIT = 4, LOG_WIN = 5, LOG_LOSS = 6, LOG_DROPS = 7,
                         LOG_DRAW = 99;
    static constexpr std::size_t kLogLines = 3;
    // A fight that is not over after this many rounds is ended as a draw (logged), so that
    // two sides that cannot hurt each other do not fight for ever.
    static constexpr int kRoundLimit = 100;

    using Opponent = std::variant<SOfflinePlayerInfoPvpToClient, SGrabPlayerInfoToClient>;
    using HeroViews = std::vector<std::shared_ptr<HeroFightInfo>>;
    struct Drop {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
        std::int32_t flag = 0;
    };

    explicit AutoFight(rt::Injector& injector);
    AutoFight(rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random, const ServerClock* clock = nullptr);
    ~AutoFight();
    AutoFight(const AutoFight&) = delete;
    AutoFight& operator=(const AutoFight&) = delete;

    void init(UserData& userData, const CsvManager& csvManager, FightDamageSignal& fightDamageSignal,
              SkillResultManager& skillResultManager);
    void getMineInfo(bool isPlay = false);
    void startAutoFight();
    void getMapList();
    std::string getPveMapName() const;
    void stopFight();

    // The log: kinds 2, 3, 5, 6 and 99 take no arguments; hits and drops have their own.
    void addFightInfo(int kind);
    void addHitInfo(FightHP& attacker, FightHP& target, std::int32_t change);
    void addDropInfo(std::string_view head, const std::vector<Drop>& drops);

    void startBoss(std::int32_t overTimer);
    void setAttBossCD(std::int32_t cd);
    void stopBoss();
    void startQY(std::int32_t count);
    void showAward(const GatewayClienAndGameDescovery_Game2ClienDescoveryRun& reply);
    void startChat();

    // The console's "vectory": the next end test counts as a win of the own side.
    void vectory() { vectory_ = true; }
    bool running() const { return isAutoFight_; }
    bool fighting() const { return fighting_; }
    std::int32_t maxHit() const { return maxHit_; }
    std::int32_t mapId() const { return mapId_; }
    const HeroViews& heros() const { return heros_; }
    std::int32_t currentCD() const { return currentCD_; }

    std::int32_t currentTimer = 0;
    std::int32_t currentFTimer = 0;
    const Map* mapInfo = nullptr;
    std::vector<std::shared_ptr<FightHP>> fightHP;
    std::deque<AutoFightData> FightInfo;
    std::int32_t bossId = 0;
    std::int32_t SectionID = 0;
    std::optional<HeroViews> monsters;
    std::optional<Opponent> data;
    Uint64 llAccountID;
    int _type = kPve;
    std::int32_t QYNum = 0;
    std::int32_t EventTime = 0;
    const Descovery* descovery = nullptr;
    std::int32_t CT = 0;
    FightDamageSignal* fightDamageSignal = nullptr;
    SkillResultManager* skillResultManager = nullptr;

    rt::Signal<> timerChange;
    rt::Signal<int, std::int32_t> startFightSignal;  // (fight kind, chapter)
    rt::Signal<> testChangeSignal;
    // (map id, chapter, against an opponent, won, hit value, boss hit)
    rt::Signal<std::int32_t, std::int32_t, bool, bool, std::int32_t, bool> getAwardChange;
    FightHP::AttackSignal attackSignal;
    FightHP::NuqiSignal nuqiChange;
    FightHP::ShowDamageSignal showDamage;
    FightHP::SoundSignal playSound;
    rt::Signal<const GatewayClienAndGameDescovery_Game2ClienDescoveryRun&> showAwardSignal;
    rt::Signal<> QYOver;
    rt::Signal<std::int32_t> setBossCD;
    rt::Signal<> chatSignal;

private:
    enum class Round { Passive, Active };
    void tick();
    void buildFight();
    void step(std::string_view side, std::int32_t position, Round round);
    // True when the fight is over (reported and logged).
    bool endTest();
    void nextCountdown();
    void disposeFighters();
    void addLine(std::int32_t kind, std::string text);
    // An empty text with the buffer of the line the next addLine drops (none while not full).
    std::string spareLine();
    // A hit line as logged, its text not yet made.
    struct HeldHit {
        FightHP* attacker;
        FightHP* target;
        std::int32_t change;
        bool crit;
        std::string_view skillName;
    };
    void addHitLine(const HeldHit& hit);
    // Writes the held hit lines that stay in the log (the last kLogLines of them).
    void releaseHits();
    void nextRun(double delay);
    void endRuns();
    void endEvent();
    // The runs end at once, whatever is under way (another account's login).
    void stopRuns();
    void eventTick();
    const Pve* pveRow() const;

    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    FightRandom& random_;
    const ServerClock* clock_;
    UserData* userData_ = nullptr;
    const CsvManager* csv_ = nullptr;
    std::unique_ptr<rt::Timer> timer_;
    rt::Timer bossTimer_;
    rt::Timer eventTimer_;
    rt::Timer chatTimer_;
    std::int32_t maxTimer_ = 1;
    std::int32_t sectionId_ = 0;  // the idle chapter
    std::vector<std::int32_t> mapList_;
    HeroViews heros_;
    std::int32_t mapId_ = 0;
    std::int32_t pveTimer_ = 0;
    std::int64_t startMs_ = 0;
    bool isPvp_ = false;
    bool isAutoFight_ = false;
    bool fighting_ = false;
    int rounds_ = 0;
    std::uint64_t fightNumber_ = 0;  // a step of an earlier fight does nothing
    std::int32_t maxHit_ = 0;
    bool vectory_ = false;
    bool singleRun_ = false;
    bool held_ = false;                  // the last start was a pause
    std::optional<Uint64> runsOf_;        // the account whose runs go on
    std::optional<Uint64> bossOf_;        // the account whose boss fight goes on
    std::uint64_t runGeneration_ = 0;    // a run's delay of stopped runs does nothing
    std::int32_t currentCD_ = 0;
    std::int32_t overTimer_ = 0;
    bool isGive_ = false;
    bool console_ = false;
    // Inside a step nobody reads the log until the step is over (unless someone listens to
    // its changes): the hit lines wait, and only those still in the log then are written.
    bool holdHits_ = false;
    std::vector<HeldHit> heldHits_;
    rt::Lifetime life_{"AutoFight"};
};

}  // namespace game
