/*
 * Runs the tile board of a battle: it takes the tiles and bursts from the object pool, looks for
 * the largest group to clear, counts combos and times the rounds. initData has to come before
 * startPushInView, and gameStart opens input after a delay. The first good clear starts a round's
 * clock, whose ticks end the round and close input until nextRoundInit opens it again. Round,
 * combo and tap times all come from getGameTimer, which a skip moves forward.
 */
#include "game/board/ModelData.h"

#include <algorithm>

#include "game/board/FightModel.h"
#include "game/board/ParticleViewObject.h"
#include "game/board/QuadViewObject.h"
#include "game/board/QuickSprite.h"
#include "game/model/csvData/Map.h"
#include "game/skill/FightRandom.h"
#include "runtime/console/Console.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// These keys name the pending calls, so scheduling and cancelling have to use the same one.
constexpr const char* kGameStartCall = "gameStart";
constexpr const char* kAutoFightCall = "autoFight";
}  // namespace

ModelData::ModelData(FightModel& model, rt::Loop& loop, rt::TweenManager& tweens, FightRandom& random)
    : fightModel(model), loop_(loop), tweens_(tweens), random_(random) {}

ModelData::~ModelData() {
    roundClock_.disconnect();
#ifdef DEV_CONSOLE
    if (console_)
        if (auto* console = rt::Console::instance()) console->removeCommand("skip");
#endif
    // Another board may have attached itself to the model since, and its pointer has to stay.
    if (fightModel.modelData == this) fightModel.modelData = nullptr;
}

void ModelData::registerConsoleCommand() {
#ifdef DEV_CONSOLE
    auto* console = rt::Console::instance();
    if (!console) return;
    // The command holds this board's address, so the destructor uses the flag to know that it must
    // remove it.
    console_ = true;
    console->addCommand("skip", [this](const rt::ConsoleCall&) { skipFight(); });
#endif
}

void ModelData::initData(std::shared_ptr<GameConfig> config, rt::AssetManager* assets) {
    RecycledObject::initData();
    gameConfig = std::move(config);
    assetManager = assets;
    fightModel.modelData = this;
    if (!gameConfig) return;
    const int cols = gameConfig->col, rows = gameConfig->row;
    // The column is the first index. The grid holds plain pointers while ownTiles_ keeps the tiles
    // alive, so moving a tile between cells never changes its ownership.
    grid_.assign(std::size_t(cols), std::vector<QuadViewObject*>(std::size_t(rows), nullptr));
    bursts_.assign(std::size_t(cols), std::vector<ParticleViewObject*>(std::size_t(rows), nullptr));
    third_.assign(std::size_t(cols), {});
    ownTiles_.clear();
    ownBursts_.clear();
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            auto tile = RecyledObjectManager::New<QuadViewObject>();
            // A pooled tile may carry the marks of another board's searches.
            tile->searchMark = 0;
            tile->scanMark = 0;
            tile->bomb = false;
            tile->moveDownCount = 0;
            tile->col = c;
            tile->row = r;
            grid_[std::size_t(c)][std::size_t(r)] = tile.get();
            ownTiles_.push_back(std::move(tile));
            auto burst = RecyledObjectManager::New<ParticleViewObject>();
            bursts_[std::size_t(c)][std::size_t(r)] = burst.get();
            ownBursts_.push_back(std::move(burst));
        }
    }
    scratch_.reserve(std::size_t(cols * rows));
    currentBest.reserve(std::size_t(cols * rows));
}

void ModelData::startPushInView(QuickSprite& container, rt::AssetManager* textures) {
    if (!gameConfig) return;
    for (std::size_t c = 0; c < grid_.size(); ++c)
        for (std::size_t r = 0; r < grid_[c].size(); ++r) {
            QuadViewObject* tile = grid_[c][r];
            tile->initData(this, textures);
            tile->setBorn(int(c), int(r));
            container.addQuiackChild(tile->view);
        }
    for (std::size_t c = 0; c < bursts_.size(); ++c)
        for (std::size_t r = 0; r < bursts_[c].size(); ++r) {
            ParticleViewObject* burst = bursts_[c][r];
            burst->initData(this, textures);
            burst->setBorn(int(c), int(r));
            container.addQuiackChild(burst->view);
        }
    // The gap that touchTile demands between taps counts from here at first.
    jiangeTime = getGameTimer();
}

void ModelData::removeOutView() {
    if (!gameConfig) return;
    // Going through the owning lists reaches each tile once, whatever the grid's cells hold by
    // now.
    for (auto& t : ownTiles_) t->removeFromParent();
    for (auto& b : ownBursts_) b->removeFromParent();
}

void ModelData::closeQuad() {
    if (!gameConfig) return;
    for (auto& t : ownTiles_) t->setBornNow(t->col, t->row);
}

void ModelData::show() {
    if (!gameConfig) return;
    showQuadSignal.dispatch(true);
    // The delay makes the tiles appear in a wave: column 3 of row 2 gives (3 + 16) / 100, so it
    // starts after 0.19 seconds. The factor 8 is fixed and does not follow the configured column
    // count.
    for (auto& t : ownTiles_)
        if (t->view)
            tweens_.to(*t->view, 0.3, {{rt::Prop::ScaleX, 1}, {rt::Prop::ScaleY, 1}},
                       rt::TweenOptions().delay((t->col + 8 * t->row) / 100.0));
}

void ModelData::notShow() {
    if (!gameConfig) return;
    showQuadSignal.dispatch(false);
    for (auto& t : ownTiles_)
        if (t->view)
            tweens_.to(*t->view, 0.3, {{rt::Prop::ScaleX, 0}, {rt::Prop::ScaleY, 0}},
                       rt::TweenOptions().delay((t->col + 8 * t->row) / 100.0));
}

bool ModelData::onGuideMap() const { return fightModel.map && fightModel.map->CheckpointType() == kGuideCheckpoint; }

// Opening input also searches for the next group. Code that only closes input writes the field
// directly.
void ModelData::setCouldTouch(bool v) {
    couldTouch_ = v;
    if (v) nextDrop();
}

void ModelData::setComboCount(std::int32_t v) {
    comboCount_ = v;
    // Listeners hear even counts only, so 2 and 4 are reported but 3 is not. A reset to 0 is even
    // and does reach them.
    if (v % 2 == 0) comboCountChangeSignal.dispatch(v);
}

std::int64_t ModelData::getGameTimer() const { return loop_.now() + skipOffset_; }

// A cell outside the grid gives null, so callers can ask beyond an edge without testing first.
QuadViewObject* ModelData::getMatrixVectoryData(int c, int r) const {
    if (c < 0 || r < 0 || std::size_t(c) >= grid_.size() || std::size_t(r) >= grid_[std::size_t(c)].size()) return nullptr;
    return grid_[std::size_t(c)][std::size_t(r)];
}

// Only the cell changes: the tile's own col and row are left to the caller.
void ModelData::setMatrixVectoryData(int c, int r, QuadViewObject* tile) {
    if (c < 0 || r < 0 || std::size_t(c) >= grid_.size() || std::size_t(r) >= grid_[std::size_t(c)].size()) return;
    grid_[std::size_t(c)][std::size_t(r)] = tile;
}

ParticleViewObject* ModelData::burstAt(int c, int r) const {
    if (c < 0 || r < 0 || std::size_t(c) >= bursts_.size() || std::size_t(r) >= bursts_[std::size_t(c)].size()) return nullptr;
    return bursts_[std::size_t(c)][std::size_t(r)];
}

// All searches share scratch_, so each one overwrites the result of the last.
void ModelData::searchInto(QuadViewObject& tile) {
    scratch_.clear();
    tile.findeNearer(scratch_, nullptr);
}

// The result points to scratch_ and holds only until the next search; null means no group of three
// or more. Among equal sizes the first found wins, as the comparison is strict: groups of 4, 5 and
// 5 give the first 5.
const std::vector<QuadViewObject*>* ModelData::check() {
    if (!gameConfig) return nullptr;
    QuadViewObject* best = nullptr;
    std::size_t bestSize = 0;
    // A search from any tile of a region of two or more gives that whole region, so a tile
    // already inside a region found by this scan would only repeat it: each region is
    // searched once, from its first tile in scan order, which is the one remembered.
    const std::uint32_t scan = ++scanMark_;
    for (auto& column : grid_)
        for (QuadViewObject* tile : column) {
            if (!tile || tile->scanMark == scan) continue;
            searchInto(*tile);
            for (QuadViewObject* t : scratch_) t->scanMark = scan;
            if (scratch_.size() >= 3 && scratch_.size() > bestSize) {
                best = tile;
                bestSize = scratch_.size();
            }
        }
    if (!best) return nullptr;
    // By now scratch_ holds the last region searched, not the best one, so the best is searched
    // again.
    searchInto(*best);
    return &scratch_;
}

// Gives the tiles of rows 1 and 2 in column 0 the kind of the tile in row 0, which puts three
// alike on top of each other for the next check to find.
void ModelData::repair() {
    if (!gameConfig || gameConfig->row < 3) return;
    QuadViewObject* base = getMatrixVectoryData(0, 0);
    if (!base) return;
    for (int r : {1, 2})
        if (auto* t = getMatrixVectoryData(0, r)) t->setMineColorType(base->mineColorType());
}

void ModelData::nextDrop() {
    // With fewer than three rows repair changes nothing, and the loop below could run for ever.
    if (!gameConfig || gameConfig->row < 3) return;
    const std::vector<QuadViewObject*>* best = nullptr;
    for (;;) {
        fightData.clearOnce();
        best = check();
        if (best) break;
        repair();
    }
    // This has to be a copy, because the next search overwrites the list that check returned.
    currentBest = *best;
    if (autoFight && couldTouch_)
        life_.delayedCall(tweens_, kAutoFightCall, kAutoFightTime, [this] { autoStep(); });
}

void ModelData::autoStep() {
    // The state is tested again because input may have closed or the automatic play ended while
    // the call was waiting.
    if (!autoFight || !couldTouch_ || currentBest.empty()) return;
    currentBest.front()->auto_();
}

void ModelData::touchTile(QuadViewObject& tile) {
    const std::int64_t now = getGameTimer();
    // The clock jumps back when a skip offset is cleared. If the last time was 50000 and the clock
    // now says 20000, taps would be refused until it had caught up; lowering the mark to 20000
    // leaves just one gap to wait.
    if (now < jiangeTime) jiangeTime = now;
    if (!couldTouch_ || autoFight || now - jiangeTime < kTapGap) return;
    tile.auto_();
}

// A good clear passes true and may start the round, extend the combo or begin the combo fight;
// false ends both the combo and the fight. During a combo fight combo goes on rising while
// comboCount_ is no longer increased.
void ModelData::ifRightClear(bool ok) {
    if (ok) {
        const std::int64_t now = getGameTimer();
        jiangeTime = now;
        if (!roundRunning_) startRound();
        // A pause longer than the limit resets both counts before this clear is added, so combo
        // restarts at 1. A pause of exactly the limit still continues it.
        if (lastClear_ && now - *lastClear_ > kComboDisTime) {
            combo = 0;
            setComboCount(0);
        }
        ++combo;
        lastClear_ = now;
        if (!comboFight) {
            setComboCount(comboCount_ + 1);
            if (comboCount_ == kComboCount) {
                // Listeners are told before comboFight is set, so they still read it as false.
                comboStartSignal.dispatch(true);
                startComboFight();
            }
        }
        clickSignal.dispatch(combo, comboCount_, comboFight);
    } else {
        combo = 0;
        stopComboFight();
    }
    fightData.combo = std::max(fightData.combo, combo);
}

void ModelData::startComboFight() {
    comboFight = true;
    // Each fight gets its own id, and stopping also raises it. If fight 1 is stopped (id 2) and
    // another begins (id 3), the first timer still carries 1 and cannot end the new fight.
    const std::uint32_t mine = ++comboFightId_;
    tweens_.delayedCall(*this, (kComboFightTime + skillData.AngerLonger) / 1000.0, [this, mine] {
        if (mine == comboFightId_ && comboFight) stopComboFight();
    });
}

void ModelData::stopComboFight() {
    ++comboFightId_;
    comboStartSignal.dispatch(false);
    comboFight = false;
    setComboCount(0);
}

void ModelData::startRound() {
    roundType = ROUNDSTART;
    roundRunning_ = true;
    roundStart_ = getGameTimer();
    lastTick_ = roundStart_;
    roundTypeSignal.dispatch(round_, roundType);
    // Dropping an earlier connection first keeps two clocks from ticking at once.
    roundClock_.disconnect();
    roundClock_ = loop_.setInterval(kRoundTick, [this] { tick(); });
}

void ModelData::tick() {
    const std::int64_t now = getGameTimer();
    if (!isPlay) {
        // While play is paused the start moves along with the clock. With a start of 1000, a last
        // tick at 4000 and now 4100, the start becomes 1100 and the elapsed time stays 3000.
        roundStart_ += now - lastTick_;
        lastTick_ = now;
        return;
    }
    lastTick_ = now;
    // A guide pause pins the start to now, so the share stays 0 and the round cannot run out by
    // itself.
    if (guidePause_) roundStart_ = now;
    timePer = double(now - roundStart_) / kRoundTime;
    if (now - roundStart_ > kRoundTime) endRound();
}

void ModelData::endRound() {
    roundType = ROUNDEND;
    // The signal carries the number of the round that just ended, so it has to precede the
    // increment.
    roundTypeSignal.dispatch(round_, roundType);
    ++round_;
    roundRunning_ = false;
    roundClock_.disconnect();
    couldTouch_ = false;
    notShow();
}

void ModelData::guide_nextRound() {
    endRound();
    guidePause_ = false;
}

void ModelData::nextRoundInit() {
    // After gameStop a late call must not open the board again. The new round's clock waits for
    // the first good clear.
    if (!gameStartFlag) return;
    setCouldTouch(true);
    timePer = 0;
    show();
}

void ModelData::gameStart() {
    isPlay = true;
    gameStartFlag = true;
    nextDrop();
    couldTouch_ = false;
    // A start call still pending from an earlier start would open input too soon.
    tweens_.cancel(kGameStartCall);
    life_.delayedCall(tweens_, kGameStartCall, 1.5, [this] { setCouldTouch(true); });
    roundRunning_ = false;
    roundClock_.disconnect();
    fightData.clearPinfen();
    timePer = 0;
    show();
    skillData.init();
    guidePause_ = onGuideMap();
    skipOffset_ = 0;
    roundType = ROUNDEND;
}

// Resets the round without a round signal, and cancels the automatic step so that it does not fire
// on a stopped board.
void ModelData::gameStop() {
    ifBoss = false;
    gameStartFlag = false;
    autoFight = false;
    couldTouch_ = false;
    roundRunning_ = false;
    round_ = 0;
    timePer = 0;
    tweens_.cancel(kAutoFightCall);
    roundClock_.disconnect();
    skipOffset_ = 0;
}

void ModelData::skipFight() {
    const std::int64_t before = getGameTimer();
    // Counting a clear starts a round if none is running, so roundStart_ is valid for the next
    // line. From a zero offset, a round with 12000 left moves the clock on by 12000, and a
    // following tick ends it.
    ifRightClear(true);
    skipOffset_ = std::max<std::int64_t>(0, roundStart_ + kRoundTime - before);
    couldTouch_ = false;
    // Otherwise the pending start call could open input again after the skip.
    tweens_.cancel(kGameStartCall);
}

void ModelData::startStopTime(int ms) {
    stopTime = true;
    tweens_.delayedCall(*this, ms / 1000.0, [this] { stopTime = false; });
}

// The drop list has five entries even where a kind has no tiles. Kinds must be 0 to 4, as they
// index it: three tiles of kind 1 give colorType 2 with colorNumber 3. The signals for the single
// tiles go out before the list.
void ModelData::dropList(const std::vector<QuadViewObject*>& group) {
    std::vector<DropData> drops(5);
    for (int k = 0; k < 5; ++k) drops[std::size_t(k)].colorType = k + 1;
    for (auto* t : group) ++drops[std::size_t(t->mineColorType())].colorNumber;
    for (auto* t : group) xingxingSignal.dispatch(t->x(), t->y(), t->mineColorType());
    dropSignal.dispatch(drops);
}

void ModelData::setSkillPlay(QuadViewObject& tile, int mask) {
    // The effect has to be set before the burst reads it below; a tile that already has one keeps
    // it.
    if (tile.skillEffect() == QuadViewObject::kNone && comboFight) tile.setSkillEffect("Explosions");
    if (auto* burst = burstAt(tile.col, tile.row)) burst->playSkill(tile.skillEffect(), mask);
}

}  // namespace game
