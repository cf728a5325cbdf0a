/*
 * Runs fights as a loop of timer ticks and delayed calls: tick counts down to buildFight, step
 * lets the fighters act, endTest settles the result, and nextCountdown starts the timer again. The
 * fight number ties the delayed steps to their fight, so raising it cancels those still pending.
 * Exploration runs use a generation counter in the same way and go round between getAwardChange,
 * showAward and nextRun. World-boss hits have their own timer and share getAwardChange. init must
 * come first, since it supplies the user data, the tables and the countdown timer.
 */
#include "game/skill/AutoFight.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/ground/Config.h"
#include "game/ground/Mobile.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Descovery.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Map.h"
#include "game/model/csvData/Monster.h"
#include "game/model/csvData/Pve.h"
#include "game/model/csvData/Skill.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDescoveryFamily.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/FightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "game/utils/MathUtils.h"
#include "game/utils/ServerClock.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#ifdef DEV_CONSOLE
#include "runtime/console/Console.h"
#endif

namespace game {
namespace {

constexpr const char* kNextFight = "nextFight";
constexpr const char* kNextQY = "nextQY";
constexpr std::int32_t kOpponentMap = 1;
constexpr double kOpponentBase = 20;
constexpr std::int32_t kLeastPause = 5;
constexpr double kActiveDelay = 1.5, kPassiveDelay = 0.1, kRoundPause = 1.0;
constexpr double kRunPause = 2.0, kEventPause = 2.7;

const std::string kRed = "<font family=@FONTNAME color='#FF0000'>";
const std::string kEnd = "</font>";
const char* const kQualColor[] = {"", "#E7E7E7", "#11D706", "#3077FC", "#E718E1", "#FFD611",
                                  "#FF0000", "#FF990F", "#C0C0C0", "#FFFFFF"};

// Quality indexes kQualColor; 0 and values outside 0 to 9 give an empty colour.
std::string colored(std::string_view text, std::int32_t quality) {
    const char* c = quality >= 0 && quality < 10 ? kQualColor[quality] : "";
    return std::string("<font family=@FONTNAME color='") + c + "'>" + std::string(text) + kEnd;
}

// Splits a list at '$' and skips empty pieces, so "3$$7" gives 3 and 7, while a written 0 is kept.
// The last piece sets start past the size, which ends the loop; an empty list gives no ids.
std::vector<std::int32_t> idsOf(std::string_view list) {
    std::vector<std::int32_t> ids;
    for (std::size_t start = 0; start <= list.size();) {
        auto end = list.find('$', start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) ids.push_back(CsvValue::toInt32(list.substr(start, end - start)));
        start = end + 1;
    }
    return ids;
}

void missionBegin(const std::string& text) {
    // The analytics SDK of the phone builds; the desktop has none.
    if (Mobile::isAndroid() || Mobile::isIOS()) rt::log("start", "TalkingData onBegin " + text);
}

}  // namespace

AutoFight::AutoFight(rt::Injector& injector)
    : AutoFight(injector.getInstance<rt::Loop>(), injector.getInstance<rt::TweenManager>(),
                injector.getInstance<FightRandom>(), injector.tryGetInstance<ServerClock>()) {
    // Built before this, so it outlives the fighters this disposes last.
    skillResultManager = injector.tryGetInstance<SkillResultManager>();
}

AutoFight::AutoFight(rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random, const ServerClock* clock)
    : loop_(loop),
      tweens_(tweens),
      random_(random),
      clock_(clock),
      bossTimer_(loop, 1000),
      eventTimer_(loop, 1000),
      chatTimer_(loop, 1000) {
    bossTimer_.tick.addForever([this] {
        --currentCD_;
        // The timer keeps ticking after a hit has been reported; isGive_ blocks further reports
        // until setAttBossCD opens the next cycle.
        if (currentCD_ > 0 || isGive_) return;
        // Another account has logged in since the fight began: none of its hits go out.
        if (!bossOf_ || !userData_ || !(*bossOf_ == userData_->accountID)) return stopBoss();
        isGive_ = true;
        // overTimer_ is in seconds and the clock in milliseconds, hence the factor 1000. Without a
        // clock the time counts as 0, so a positive overTimer_ still lies ahead and the hit is
        // reported.
        const double now = clock_ ? clock_->getNowTime() : 0;
        if (double(overTimer_) * 1000 > now)
            getAwardChange.dispatch(0, 0, false, false, 0, true);
        else
            stopBoss();
    });
    eventTimer_.tick.addForever([this] { eventTick(); });
    chatTimer_.tick.addForever([this] {
        // The signal also goes out on the tick that reaches 0, so listeners see the cooldown end.
        --CT;
        if (CT <= 0) chatTimer_.stop();
        chatSignal.dispatch();
    });
}

AutoFight::~AutoFight() {
    heldHits_.clear();  // nobody reads the log any more
    disposeFighters();
#ifdef DEV_CONSOLE
    if (console_)
        if (auto* console = rt::Console::instance()) console->removeCommand("vectory");
#endif
}

// May run again for a later login: the countdown timer is made once and a table already set in
// results is kept. userData_ and csv_ must be set before getMapList, which reads both. With an
// empty formation the countdown is not started here; getMineInfo(true) can do it later.
void AutoFight::init(UserData& userData, const CsvManager& csvManager, FightDamageSignal& damage,
                     SkillResultManager& results) {
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance()) {
        console_ = true;
        console->addCommand("vectory", [this](const rt::ConsoleCall&) { vectory(); });
    }
#endif
    isAutoFight_ = true;
    userData_ = &userData;
    csv_ = &csvManager;
    fightDamageSignal = &damage;
    skillResultManager = &results;
    if (!results.csvManager) results.csvManager = &csvManager;
    getMapList();
    userData.getActiveHero(heros_);
    if (!timer_) {
        timer_ = std::make_unique<rt::Timer>(loop_, 1000);
        timer_->tick.addForever([this] { tick(); });
    }
    if (!heros_.empty()) startAutoFight();
    // Runs started by another account must not go on under this one.
    if (runsOf_ && !(*runsOf_ == userData.accountID)) stopRuns();
    if (bossOf_ && !(*bossOf_ == userData.accountID)) stopBoss();
}

// Refreshes the formation. buildFight makes the fighters from heros_, so the change counts from
// the next fight built.
void AutoFight::getMineInfo(bool isPlay) {
    if (!userData_) return;
    userData_->getActiveHero(heros_);
    rt::log("start", "AutoFight.getMineInfo: " + std::to_string(heros_.size()) + " heroes in the formation");
    if (isPlay) startAutoFight();
}

// maxTimer_ begins at 1, so the first fight is built on the first tick; later nextCountdown sets
// the length.
void AutoFight::startAutoFight() {
    currentTimer = maxTimer_;
    if (timer_) timer_->start();
}

const Pve* AutoFight::pveRow() const {
    return csv_ ? csv_->getAppointData<Pve, "SectionID">(CsvValue(sectionId_)) : nullptr;
}

// Reads the idle chapter's maps and leaves out the largest id: "3$1$2" is sorted to 1, 2, 3,
// fights are drawn from 1 and 2, and mapInfo shows 1. Without a chapter row the list stays empty
// and mapInfo null.
void AutoFight::getMapList() {
    if (!userData_ || !csv_) return;
    sectionId_ = userData_->AvatarInfo ? userData_->AvatarInfo->dwOfflineSectionID : 0;
    mapList_.clear();
    mapInfo = nullptr;
    const Pve* pve = pveRow();
    if (!pve) return;
    mapList_ = idsOf(pve->CheckpointsID());
    std::sort(mapList_.begin(), mapList_.end());
    if (!mapList_.empty()) mapList_.pop_back();  // the largest is the chapter's boss map
    currentFTimer = pve->Min() + 5;
    if (!mapList_.empty()) mapInfo = csv_->getAppointData<Map, "MapID">(CsvValue(mapList_.front()));
}

std::string AutoFight::getPveMapName() const {
    const Pve* pve = pveRow();
    return pve ? std::string(pve->SectionName()) : std::string();
}

void AutoFight::tick() {
    // At 0 the tick does nothing, so a finished countdown cannot build a second fight.
    if (currentTimer <= 0) return;
    --currentTimer;
    // Goes out before buildFight, so listeners see the 0.
    timerChange.dispatch();
    if (currentTimer == 0) buildFight();
}

void AutoFight::disposeFighters() {
    releaseHits();  // their lines name the fighters
    for (auto& f : fightHP) f->dispose();
    fightHP.clear();
}

// Picks the opponents, builds both sides, and plays the first step at once. A queued opponent team
// goes before a queued boss, whose bossId then stays set for a later fight.
void AutoFight::buildFight() {
    if (!csv_ || !userData_) return;
    startMs_ = loop_.now();
    disposeFighters();
    // From here on, a delayed step of the previous fight finds another number and returns.
    ++fightNumber_;
    rounds_ = 0;
    maxHit_ = 0;
    std::vector<std::shared_ptr<FightHP>> enemies;
    auto wire = [this](const std::shared_ptr<FightHP>& f) {
        f->setAttackSignal(&attackSignal, &nuqiChange, &showDamage,
                           [this](FightHP& a, FightHP& t, std::int32_t v) { addHitInfo(a, t, v); }, &playSound);
    };
    auto enemy = [&](std::shared_ptr<Fighter> f) {
        enemies.push_back(std::make_shared<FightHP>(FightHP::TYPE_EMERY, std::move(f), fightDamageSignal,
                                                    skillResultManager));
    };
    if (!monsters) {
        _type = kPve;
        isPvp_ = false;
        // With no boss attempts left the queued boss is dropped and an idle map is fought instead.
        if (!userData_->AvatarInfo || userData_->AvatarInfo->dwBossSurplus <= 0) bossId = 0;
        if (bossId == 0) {
            if (mapList_.empty()) {
                rt::log("Csv", "idle chapter " + std::to_string(sectionId_) + " has no map to fight", rt::kWrongPriority);
                // No fight starts, but the countdown does, so the next try comes after at least
                // kLeastPause seconds.
                nextCountdown();
                return;
            }
            mapId_ = mapList_[std::size_t(random_.index(int(mapList_.size())))];
            // Set for idle maps only; a boss fight reports the SectionID that was set along with
            // bossId from outside.
            SectionID = sectionId_;
        } else {
            mapId_ = bossId;
        }
        const Pve* pve = pveRow();
        pveTimer_ = pve ? pve->Min() : 0;
        if (const Map* map = csv_->getAppointData<Map, "MapID">(CsvValue(mapId_))) {
            const auto npcs = idsOf(map->CheckpointNpc());
            for (std::size_t i = 0; i < npcs.size(); ++i) {
                // A 0 is an empty place that still counts: "0$12$0$15" passes indexes 1 and 3 to
                // SetMonsterData. Filtering the zeros out earlier would move the monsters to other
                // places.
                if (npcs[i] == 0) continue;
                const Monster* m = csv_->getAppointData<Monster, "MonsterID">(CsvValue(npcs[i]));
                if (!m) continue;  // the lookup logged the miss
                auto f = std::make_shared<Fighter>();
                f->SetMonsterData(*csv_, *m, std::int32_t(i));
                enemy(std::move(f));
            }
        }
    } else {
        mapId_ = kOpponentMap;
        isPvp_ = true;
        if (data) {
            if (const auto* arena = std::get_if<SOfflinePlayerInfoPvpToClient>(&*data)) {
                _type = kArena;
                llAccountID = arena->llAccountID;
            } else if (const auto* grab = std::get_if<SGrabPlayerInfoToClient>(&*data)) {
                _type = kPlunder;
                llAccountID = grab->llAccountID;
            }
        }
        for (const auto& view : *monsters) {
            auto f = std::make_shared<Fighter>();
            f->SetHeroData(*csv_, view.get());
            enemy(std::move(f));
        }
    }
    fightHP = std::move(enemies);
    for (const auto& view : heros_) {
        auto f = std::make_shared<Fighter>();
        f->SetHeroData(*csv_, view.get());
        fightHP.push_back(std::make_shared<FightHP>(FightHP::TYPE_MINE, std::move(f), fightDamageSignal,
                                                    skillResultManager));
    }
    for (const auto& f : fightHP) wire(f);
    fighting_ = true;
    // Must come while monsters, data and bossId are still set: the start line is worded from them
    // and they are cleared there, which keeps the same fight from being built twice.
    addFightInfo(LOG_START);
    if (timer_) timer_->stop();
    step(FightHP::TYPE_MINE, 1, Round::Passive);
}

// Takes one turn and schedules the next. The loop passes over places that do not act without
// waiting, so gaps and dead fighters cost no time. The first pass over the places is Passive, and
// the passes after it are Active.
void AutoFight::step(std::string_view side, std::int32_t position, Round round) {
    const auto number = fightNumber_;
    // Holds back hit lines until step returns by whichever path. The former value is restored, so
    // in nested steps the outermost one writes them.
    struct Hold {
        AutoFight& f;
        bool was;
        explicit Hold(AutoFight& f) : f(f), was(f.holdHits_) { f.holdHits_ = true; }
        ~Hold() {
            f.holdHits_ = was;
            if (!was) f.releaseHits();
        }
    } hold(*this);
    for (;;) {
        // Checked on each turn of the loop, because a listener reached through startFight may have
        // stopped the fight or begun another.
        if (!isAutoFight_ || number != fightNumber_ || !fighting_) return;
        if (endTest()) {
            nextCountdown();
            return;
        }
        if (position > 6) {
            // Counted when a pass ends, the passive one included: with a limit of 100 the draw
            // comes after pass 101, that is one passive and 100 active passes.
            if (++rounds_ > kRoundLimit) {
                rt::log("Skill", "a fight went " + std::to_string(kRoundLimit) + " rounds without an end; it counts as a draw",
                        rt::kWrongPriority);
                addFightInfo(LOG_DRAW);
                nextCountdown();
                return;
            }
            life_.delayedCall(tweens_, kNextFight, kRoundPause, [this, number] {
                if (number == fightNumber_) step(FightHP::TYPE_MINE, 1, Round::Active);
            });
            return;
        }
        FightHP* actor = nullptr;
        for (const auto& f : fightHP)
            if (f->pos == position && FightHP::sameSide(f->type, side)) {
                actor = f.get();
                break;
            }
        bool acted = false;
        if (actor && actor->hp() > 0) {
            actor->isAddGas = true;
            // Filled before startFight, so the passive action already finds the full gas.
            if (round == Round::Passive && actor->fighter().ClassCount >= 5) actor->setGas(actor->fighter().MaxGas);
            acted = actor->startFight(round == Round::Passive ? 2 : 1, fightHP);
        }
        // Moves on to the next place before the delay is set, since the delayed call carries that
        // place: after mine 3 comes enemy 3, then mine 4.
        if (FightHP::sameSide(side, FightHP::TYPE_MINE)) {
            side = FightHP::TYPE_EMERY;
        } else {
            side = FightHP::TYPE_MINE;
            ++position;
        }
        if (!acted) continue;
        const double delay = round == Round::Active ? kActiveDelay : kPassiveDelay;
        // Small enough for the call's own buffer: a step allocates nothing. The low half of
        // the fight number tells an earlier fight's step well enough (it is seconds old).
        life_.delayedCall(tweens_, kNextFight, delay,
                          [this, n = std::uint32_t(number), slot = std::int16_t(position),
                           mine = FightHP::sameSide(side, FightHP::TYPE_MINE), active = round == Round::Active] {
                              if (n == std::uint32_t(fightNumber_))
                                  step(mine ? FightHP::TYPE_MINE : FightHP::TYPE_EMERY, slot,
                                       active ? Round::Active : Round::Passive);
                          });
        return;
    }
}

// Counts the living on both sides. Own fighters alone left is a win, enemies alone a loss, nobody
// a draw. A win is reported on getAwardChange, a loss only against an opponent team, a draw not at
// all.
bool AutoFight::endTest() {
    int mine = 0, enemies = 0;
    for (const auto& f : fightHP) {
        if (f->hp() <= 0) continue;
        if (FightHP::sameSide(f->type, FightHP::TYPE_MINE)) ++mine;
        else ++enemies;
    }
    // Used up by one test, so the forced win does not carry over to the next fight.
    if (vectory_) {
        vectory_ = false;
        mine = 1;
        enemies = 0;
    }
    if (mine > 0 && enemies > 0) return false;
    if (mine > 0) {
        std::string name;
        if (!isPvp_ && csv_)
            if (const Map* map = csv_->getAppointData<Map, "MapID">(CsvValue(mapId_))) name = map->CheckpointName();
        missionBegin(isPvp_ ? "PVP: 胜利" : "PVE: " + name);
        addFightInfo(LOG_WIN);
        getAwardChange.dispatch(mapId_, SectionID, isPvp_, true, maxHit_, false);
    } else if (enemies > 0) {
        addFightInfo(LOG_LOSS);
        if (isPvp_) {
            missionBegin("PVP: 失败");
            getAwardChange.dispatch(kOpponentMap, SectionID, true, false, maxHit_, false);
            // Cleared after the dispatch, so that listeners can still read whom the fight was
            // against.
            llAccountID = Uint64();
        }
    } else {
        addFightInfo(LOG_DRAW);
    }
    return true;
}

// The fight's own length is taken off the pause: with a base of 30 seconds, a fight of 12 leaves
// 18, and one of 28 would leave 2 and is raised to 5. isPvp_ chooses the base, so it is cleared
// only afterwards.
void AutoFight::nextCountdown() {
    fighting_ = false;
    const double length = double(loop_.now() - startMs_) / 1000;
    const double base = isPvp_ ? kOpponentBase : double(pveTimer_);
    maxTimer_ = std::max(kLeastPause, MathUtils::ToInt32(base - length));
    isPvp_ = false;
    startAutoFight();
}

// Ends the idle battle and empties its queues, log and formation. Listeners of the signals cleared
// here must be added again before a new start. The boss, event and chat timers are not touched.
void AutoFight::stopFight() {
    rt::log("start", "AutoFight.stopFight: the idle battle stops");
    isAutoFight_ = false;
    fighting_ = false;
    // Makes a step still waiting in a delayed call return without acting.
    ++fightNumber_;
    testChangeSignal.removeAll();
    attackSignal.removeAll();
    startFightSignal.removeAll();
    timerChange.removeAll();
    showDamage.removeAll();
    nuqiChange.removeAll();
    getAwardChange.removeAll();
    if (timer_) timer_->stop();
    heros_.clear();
    heldHits_.clear();  // they go with the log
    FightInfo.clear();
    // The next countdown started after a stop lasts ten seconds.
    maxTimer_ = 10;
    bossId = 0;
    SectionID = 0;
    monsters.reset();
    data.reset();
    llAccountID = Uint64();
    disposeFighters();
}

void AutoFight::addLine(std::int32_t kind, std::string text) {
    // releaseHits comes back here through addHitLine; it empties heldHits_ before that, so the
    // recursion ends.
    if (!heldHits_.empty()) releaseHits();  // they came first
    if (FightInfo.size() >= kLogLines) FightInfo.pop_front();
    FightInfo.push_back(AutoFightData{kind, std::move(text)});
    testChangeSignal.dispatch();
}

// Leaves the oldest line blank but still in the log, so addLine must follow to drop it.
std::string AutoFight::spareLine() {
    // The line about to drop out lends its buffer: a hit line costs no allocation once the
    // log is full.
    if (FightInfo.size() < kLogLines) return {};
    std::string text = std::move(FightInfo.front().text);
    text.clear();
    return text;
}

void AutoFight::addFightInfo(int kind) {
    switch (kind) {
        case LOG_START: {
            std::string text;
            // Start lines are stored with this kind, 1 for an opponent team and 0 otherwise, not
            // with LOG_START; startFightSignal carries the same value.
            int fightKind = 0;
            if (monsters) {
                fightKind = 1;
                if (data) {
                    if (const auto* arena = std::get_if<SOfflinePlayerInfoPvpToClient>(&*data))
                        text = "争霸挑战：" + kRed + arena->szPlayerName + kEnd;
                    else if (const auto* grab = std::get_if<SGrabPlayerInfoToClient>(&*data))
                        text = "夺宝挑战：" + kRed + grab->szPlayerName + kEnd;
                }
            } else {
                text = bossId != 0 ? "挑战BOSS....." : "遇到敌人.....";
            }
            addLine(fightKind, std::move(text));
            if (monsters) {
                monsters.reset();
                data.reset();
            } else if (bossId != 0) {
                bossId = 0;
            }
            // The queue fields are already cleared here, so listeners learn the sort of fight from
            // the arguments and from _type.
            startFightSignal.dispatch(fightKind, SectionID);
            break;
        }
        case LOG_EVENT:
            addLine(LOG_EVENT, "遇到奇遇.....");
            startFightSignal.dispatch(2, SectionID);
            break;
        case LOG_WIN: addLine(LOG_WIN, "\n战斗胜利"); break;
        case LOG_LOSS: addLine(LOG_LOSS, "\n战斗失败"); break;
        case LOG_DRAW: addLine(LOG_DRAW, "两败俱伤:"); break;
        default: break;
    }
}

// Records a hit at once and leaves its text for later where it can. maxHit_ grows right away, and
// for own attackers only, because endTest may report it before the line is written.
void AutoFight::addHitInfo(FightHP& a, FightHP& t, std::int32_t change) {
    const std::int32_t number = change < 0 ? -change : change;
    const Skill* s = a.skill ? a.skill : a.lastCast;
    // Crit and skill name are taken now, since the fighters may have moved on when the line is
    // written. The name is a view, so its text must last until then.
    const HeldHit hit{&a, &t, change, t.fightType() == FightHP::FIGHT_CRIT, s ? s->SkillName() : std::string_view()};
    if (a.type == FightHP::TYPE_MINE) maxHit_ = std::max(maxHit_, number);
    // With a listener on the log the line is written immediately, so that each change is seen as
    // it happens.
    if (holdHits_ && testChangeSignal.numListeners() == 0) heldHits_.push_back(hit);
    else addHitLine(hit);
}

void AutoFight::releaseHits() {
    if (heldHits_.empty()) return;
    // Moved out first, so that addLine finds nothing held and does not call back into this.
    auto hits = std::move(heldHits_);
    heldHits_.clear();
    // Older hits would drop out of the log anyway: of 5 held hits, writing starts at index 2 and
    // makes 3 lines.
    for (std::size_t i = hits.size() > kLogLines ? hits.size() - kLogLines : 0; i < hits.size(); ++i) addHitLine(hits[i]);
    hits.clear();
    heldHits_ = std::move(hits);  // its buffer serves the next step
}

void AutoFight::addHitLine(const HeldHit& hit) {
    FightHP& a = *hit.attacker;
    FightHP& t = *hit.target;
    const std::int32_t change = hit.change;
    const std::int32_t number = change < 0 ? -change : change;
    const bool mine = a.type == FightHP::TYPE_MINE;
    using namespace std::string_view_literals;  // pieces of known length: no scan for their ends
    std::string text = spareLine();
    text.reserve(384);
    if (mine) text += "你的英雄 "sv;
    text += "<font family=@FONTNAME color='#FFD611'>"sv;
    text += a.fighter().Name;
    text += "</font> 使用 <font family=@FONTNAME color='#66FF00'>"sv;
    text += hit.skillName;
    text += mine ? "</font> 攻击了 <font family=@FONTNAME color='#999999'>"sv
                 : "</font> 攻击了你的英雄 <font family=@FONTNAME color='#999999'>"sv;
    text += t.fighter().Name;
    text += "</font> ,造成 <font family=@FONTNAME color='#FF0000'>"sv;
    // Enough for the ten digits of a 32-bit number; to_chars writes no terminator, so the end
    // pointer bounds the text.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
    text += "</font> 点伤害"sv;
    // A change of 0 is shown as a dodge, even if the hit was marked as a crit.
    if (change == 0)
        text += "<font family=@FONTNAME color='#33CCFF'>(闪避)</font>"sv;
    else if (hit.crit)
        text += "<font family=@FONTNAME color='#FF0000'>(暴击)</font>"sv;
    addLine(LOG_HIT, std::move(text));
}

// The head line goes before each drop whose flag is 1, or once at the end if there is none. An
// item without a row keeps its count but has an empty name and quality 0.
void AutoFight::addDropInfo(std::string_view head, const std::vector<Drop>& drops) {
    std::string text = "获得奖励:  ";
    bool flagged = false;
    for (const auto& d : drops) {
        if (d.flag == 1) {
            text += std::string(head) + "\n";
            flagged = true;
        }
        const Item* item = csv_ ? csv_->getAppointData<Item, "ItemID">(CsvValue(d.itemId)) : nullptr;
        const std::string entry = std::string(item ? item->Name() : std::string_view()) + " x" +
                                  std::to_string(d.count) + "    ";
        text += colored(entry, item ? item->Qual() : 0);
    }
    if (!flagged) text += std::string(head) + "\n";
    addLine(LOG_DROPS, std::move(text));
}

// overTimer is a time in seconds on the server clock. The account is noted so that the timer and
// init can end the cycle after a change of login.
void AutoFight::startBoss(std::int32_t overTimer) {
    overTimer_ = overTimer;
    if (userData_) bossOf_ = userData_->accountID;
    bossTimer_.start();
}

// Opens the next hit cycle: with a cd of 3 the ticks leave 2, 1 and 0, and the third reports the
// hit.
void AutoFight::setAttBossCD(std::int32_t cd) {
    isGive_ = false;
    currentCD_ = cd;
    setBossCD.dispatch(cd);
}

void AutoFight::stopBoss() {
    if (userData_) userData_->_haveAttBoss = false;
    isGive_ = false;
    bossTimer_.stop();
    currentCD_ = 0;
    bossOf_.reset();
}

// A count of -1 ends the runs, 0 pauses them, 1 makes a single run, and more goes on run after
// run. A positive count dispatches the first request at once; showAward takes the reply and
// decides on the next.
void AutoFight::startQY(std::int32_t count) {
    if (count == -1) {
        QYNum = 0;
        runsOf_.reset();
        QYOver.dispatch();
        return;
    }
    singleRun_ = count == 1;
    // A pause also holds against a reply still awaited: it would set the runs going again.
    held_ = count == 0;
    QYNum = count;
    if (QYNum > 0) {
        if (userData_) runsOf_ = userData_->accountID;
        getAwardChange.dispatch(0, 0, false, false, 0, false);
    }
}

void AutoFight::stopRuns() {
    // Makes a nextRun delay already under way do nothing, even if new runs have started by the
    // time it ends.
    ++runGeneration_;
    eventTimer_.stop();
    descovery = nullptr;
    EventTime = 0;
    startQY(-1);
}

void AutoFight::nextRun(double delay) {
    life_.delayedCall(tweens_, kNextQY, delay, [this, generation = runGeneration_] {
        // QYNum is tested again when the delay ends, so a pause made in the meantime stops the
        // next request.
        if (generation == runGeneration_ && QYNum > 0) getAwardChange.dispatch(0, 0, false, false, 0, false);
    });
}

void AutoFight::endRuns() {
    singleRun_ = false;
    runsOf_.reset();
    QYOver.dispatch();
}

void AutoFight::endEvent() {
    // Cleared before anything else, so that a further eventTick returns at once.
    descovery = nullptr;
    eventTimer_.stop();
    if (QYNum > 0) nextRun(kEventPause);
    else endRuns();
}

void AutoFight::eventTick() {
    if (descovery == nullptr) return;
    // Time left is counted in ticks of a second: 3 becomes 2, 1, 0, and the encounter ends on the
    // third.
    if (--EventTime > 0) return;
    endEvent();
}

// Takes the runs left from the user data rather than counting down, so dwDescoverySurplus must be
// up to date before this call. A single or paused run counts as none left. On a last run without
// an encounter, QYOver goes out before showAwardSignal.
void AutoFight::showAward(const GatewayClienAndGameDescovery_Game2ClienDescoveryRun& reply) {
    const bool none = singleRun_ || held_;
    QYNum = none ? 0 : (userData_ && userData_->AvatarInfo ? userData_->AvatarInfo->dwDescoverySurplus : 0);
    bool endsAtOnce = false;
    if (reply.dwEventID == 0) {
        if (QYNum > 0) nextRun(kRunPause);
        else endRuns();
    } else {
        descovery = csv_ ? csv_->getAppointData<Descovery, "ID">(CsvValue(reply.dwEventID)) : nullptr;
        EventTime = descovery ? descovery->RetentionTime() : 0;
        // An encounter id without a row has nothing to time, so the runs go on after the same
        // pause as after an encounter.
        if (!descovery) {
            if (QYNum > 0) nextRun(kEventPause);
            else endRuns();
        } else if (EventTime <= 0) {
            // An encounter that lasts no time is shown, then ends at once.
            endsAtOnce = true;
        } else {
            eventTimer_.start();
        }
    }
    // Dispatched once QYNum, descovery and EventTime are set, so listeners can read them.
    showAwardSignal.dispatch(reply);
    // Tested again because a listener may have ended the encounter during the dispatch.
    if (endsAtOnce && descovery) endEvent();
    missionBegin("奇遇奖励....");
}

// Listeners get the full cooldown at once, then one signal a second until CT reaches 0.
void AutoFight::startChat() {
    CT = Config::maxChat;
    chatSignal.dispatch();
    chatTimer_.start();
}

}  // namespace game
