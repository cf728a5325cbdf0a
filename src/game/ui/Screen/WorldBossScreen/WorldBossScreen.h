#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Button;
class Image;
class TextField;
}  // namespace rt

namespace game {

class FendraProgressBar;
class Operation;
class TimeLabel;

// The world boss ("spr_bossBattleScreen" of the library "boss"): the boss's name, art, HP
// and level, the own damage and place, the fight countdown (to the opening, or to the
// escape while the daily window is open) and the hit countdown, and the fight, cheer,
// ranking and report buttons, each raising btnSignal with its name ("boss_over" when the
// escape countdown ends). Other players' hits float over it.
class WorldBossScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "WorldBossScreen";
    static constexpr const char* kLayout = "boss";
    static constexpr std::int32_t kLingzhu = 8001, kShengshen = 8002;
    static constexpr const char* kWaiting = "距离开战还剩: ";
    static constexpr const char* kEscape = "BOSS逃走倒计时: ";
    static constexpr std::uint32_t kWaitingColor = 0xFF9933, kEscapeColor = 0xFF0000;
    static constexpr const char* kBossOver = "boss_over";
    static constexpr double kHitStaySec = 2, kHitFadeSec = 0.5;

    WorldBossScreen();

    std::shared_ptr<rt::Signal<>> changeBossSignal;
    std::shared_ptr<rt::Signal<std::string>> btnSignal;

    // The boss's name on every screen of the fight: "不朽领主" for 8001, else "神圣巨龙".
    static std::string bossName(std::int32_t bossId);
    // The own share of the boss's HP with one decimal ("0.0" while the max HP is 0).
    static std::string share(std::int64_t damage, std::int64_t maxHp);
    // The Operation row of the boss's daily window (9901, 9902), or none.
    static std::int32_t operationId(std::int32_t bossId);

    std::int32_t bossID() const { return bossID_; }
    void setBossID(std::int32_t id);

    std::int32_t dwCurHP = 0, dwMaxHP = 0, dwBossLev = 0, dwDamageBoss = 0, dwBatNum = 0, dwHitCD = 0, dwOpenCD = 0;
    bool isOpen = false;
    std::int32_t _bossOver = 0;

    void updateBossInfo();
    // After a state reply or a new hit cooldown: the countdowns from dwOpenCD and dwHitCD.
    void setTimer();
    void showHit(const std::string& text);
    // Where a floating text lands, from two draws in [0, 1).
    std::function<double()> random;

    rt::Button* fightButton() const { return fight_; }
    rt::TextField* timeLabel() const { return time_; }
    rt::TextField* lastTimeLabel() const { return lastTime_; }
    rt::TextField* cdLabel() const { return cd_; }
    rt::TextField* damageLabel() const { return damage_; }
    FendraProgressBar* bar() const { return bar_; }
    std::size_t floatingHits() const { return hits_; }

protected:
    void initialize() override;

private:
    // The state change routine: `ended` when the fight countdown's end runs it.
    void changeState(bool ended);
    void showBoss();
    const Operation* operation() const;
    std::shared_ptr<TimeLabel> countdown(rt::TextField* label);

    std::int32_t bossID_ = 0;
    rt::TextField* name_ = nullptr;
    rt::DisplayObject* lingzhu_ = nullptr;
    rt::DisplayObject* shengshen_ = nullptr;
    rt::TextField* hp_ = nullptr;
    FendraProgressBar* bar_ = nullptr;
    rt::TextField* level_ = nullptr;
    rt::TextField* time_ = nullptr;
    rt::TextField* lastTime_ = nullptr;
    rt::TextField* cd_ = nullptr;
    rt::TextField* damage_ = nullptr;
    rt::TextField* num_ = nullptr;
    rt::TextField* morale_ = nullptr;
    rt::Button* fight_ = nullptr;
    std::shared_ptr<TimeLabel> fightTimer_;
    std::shared_ptr<TimeLabel> hitTimer_;
    std::size_t hits_ = 0;
};

}  // namespace game
