#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/DropData.h"
#include "game/board/FightData.h"
#include "game/board/GameConfig.h"
#include "game/board/SkillData.h"
#include "game/skill/RecycledObject.h"
#include "game/skill/RecyledObjectManager.h"
#include "runtime/display/Texture.h"
#include "runtime/context/Lifetime.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {
class AssetManager;
class DisplayObjectContainer;
class Loop;
class TweenManager;
}  // namespace rt

namespace game {

class FightModel;
class FightRandom;
class ParticleViewObject;
class QuadViewObject;
class QuickSprite;

// The match-3 board: 8 columns by 5 rows of tiles of five kinds. A tap clears the
// connected same-kind group around a tile when it holds three or more; the tiles above
// fall and new ones are born at the top. Quick clears build combos, ten counted clears
// start a timed combo fight, play runs in 10-second rounds on the board clock. Every grid
// walk needs a geometry and does nothing without one.
class ModelData : public RecycledObject, public rt::TweenTarget {
public:
    static constexpr const char* ROUNDSTART = "roundstart";
    static constexpr const char* ROUNDEND = "roundend";
    static constexpr int kComboDisTime = 1500;    // ms between clears that keep a combo
    static constexpr int kComboCount = 10;        // counted clears that start the combo fight
    static constexpr int kComboFightTime = 5000;  // ms of the combo fight
    static constexpr int kRoundTime = 10000;      // ms of a round
    static constexpr int kRoundTick = 100;        // ms between round-clock ticks
    static constexpr int kTapGap = 200;           // ms after a clear before the next tap counts
    static constexpr double kAutoFightTime = 0.6; // s before auto-play clears
    static constexpr int kGuideCheckpoint = 8;    // the map's CheckpointType of guide maps
    // Kind per cell on guide maps: guideColorType[row][col], row 0 at the bottom.
    static constexpr std::array<std::array<int, 8>, 5> guideColorType{{
        {4, 4, 4, 4, 0, 0, 0, 0},
        {4, 4, 4, 3, 3, 0, 0, 0},
        {4, 1, 3, 3, 3, 3, 2, 0},
        {1, 1, 1, 3, 3, 2, 2, 2},
        {1, 1, 1, 1, 2, 2, 2, 2},
    }};

    ModelData(FightModel& fightModel, rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random);
    ~ModelData() override;

    // Registers the console's "skip" (developer builds).
    void registerConsoleCommand();

    // Keeps both and builds the grids from the pool.
    void initData(std::shared_ptr<GameConfig> config, rt::AssetManager* assets);
    void destoryData() override { RecycledObject::destoryData(); }
    void startPushInView(QuickSprite& container, rt::AssetManager* textures);
    void removeOutView();
    void closeQuad();
    void show();
    void notShow();
    void gameStart();
    void gameStop();
    void nextRoundInit();
    void guide_nextRound();
    void skipFight();
    void ifRightClear(bool ok);
    void nextDrop();
    // The best group: the first largest group of three or more in scan order; none without.
    const std::vector<QuadViewObject*>* check();
    void repair();
    void dropList(const std::vector<QuadViewObject*>& group);
    void setSkillPlay(QuadViewObject& tile, int mask);
    void startStopTime(int ms);
    std::int64_t getGameTimer() const;
    QuadViewObject* getMatrixVectoryData(int c, int r) const;
    void setMatrixVectoryData(int c, int r, QuadViewObject* tile);

    FightModel& fightModel;
    rt::AssetManager* assetManager = nullptr;
    std::shared_ptr<GameConfig> gameConfig;
    bool gameStartFlag = false;
    bool couldTouch() const { return couldTouch_; }
    void setCouldTouch(bool v);
    bool autoFight = false;
    std::int32_t combo = 0;
    std::int32_t comboCount() const { return comboCount_; }
    void setComboCount(std::int32_t v);
    bool comboFight = false;
    std::int32_t difficulty = 0;
    std::string roundType = ROUNDEND;
    double timePer = 0;
    std::int64_t jiangeTime = 0;
    bool isPlay = true;
    bool stopTime = false;
    bool ifBoss = false;
    FightData fightData;
    SkillData skillData;
    // The best group of the last move preparation.
    std::vector<QuadViewObject*> currentBest;

    rt::Signal<std::int32_t> comboCountChangeSignal;
    rt::Signal<bool> comboStartSignal;
    rt::Signal<std::int32_t, std::int32_t, bool> clickSignal;
    rt::Signal<const std::vector<DropData>&> dropSignal;
    rt::Signal<double, double, std::int32_t> xingxingSignal;
    rt::Signal<bool> showQuadSignal;
    rt::Signal<std::int32_t, const std::string&> roundTypeSignal;

    // What tiles and bursts work with.
    rt::TweenManager& tweens() const { return tweens_; }
    FightRandom& random() const { return random_; }
    bool onGuideMap() const;
    bool roundRunning() const { return roundRunning_; }
    int roundNumber() const { return round_; }
    // A fresh mark for one group search.
    std::uint32_t nextSearchMark() { return ++searchMark_; }
    // A tap on a tile's sprite.
    void touchTile(QuadViewObject& tile);
    std::vector<std::vector<QuadViewObject*>>& tiles() { return grid_; }
    ParticleViewObject* burstAt(int c, int r) const;
    // Burst frame lists by effect name, looked up once per client.
    std::map<std::string, std::vector<rt::Texture>> burstFrames;

private:
    void startRound();
    void tick();
    void endRound();
    void startComboFight();
    void stopComboFight();
    void autoStep();
    // Search from one tile into the scratch list.
    void searchInto(QuadViewObject& tile);

    rt::Loop& loop_;
    rt::TweenManager& tweens_;
    FightRandom& random_;
    bool couldTouch_ = false;
    std::int32_t comboCount_ = 0;
    std::vector<Recycled<QuadViewObject>> ownTiles_;
    std::vector<Recycled<ParticleViewObject>> ownBursts_;
    std::vector<std::vector<QuadViewObject*>> grid_;
    std::vector<std::vector<ParticleViewObject*>> bursts_;
    std::vector<std::vector<QuadViewObject*>> third_;  // made empty and kept so
    std::vector<QuadViewObject*> scratch_;
    std::optional<std::int64_t> lastClear_;
    bool roundRunning_ = false;
    int round_ = 0;
    std::int64_t roundStart_ = 0;
    std::int64_t lastTick_ = 0;
    bool guidePause_ = false;
    std::int64_t skipOffset_ = 0;
    std::uint32_t searchMark_ = 0;
    std::uint32_t scanMark_ = 0;
    rt::Connection roundClock_;
    std::uint32_t comboFightId_ = 0;
    bool console_ = false;
    rt::Lifetime life_{"ModelData"};  // its named delayed calls go with it
};

}  // namespace game
