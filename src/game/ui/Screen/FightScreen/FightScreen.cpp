/*
 * Presents the battle's surroundings: speed and skip buttons, the step-by-step guide, the blackout
 * behind chosen pieces, the big-move clip, the flying stars and the screen shake. Button presses
 * leave as signals, while the effects are called from outside and run on the shared tween manager
 * or, for the stars, on the frame event. Several effects move or hide objects and put them back in
 * a later callback, so each keeps what it needs for that: blacked_, shakeFrom_ and bigDone_.
 * Random values come from `random` when it is set.
 */
#include "game/ui/Screen/FightScreen/FightScreen.h"

#include <cmath>
#include <numbers>

#include "game/board/QuickSprite.h"
#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/ViewServices.h"
#include "game/model/csvData/Skill.h"
#include "game/skill/FightRandom.h"
#include "game/skill/SeededFightRandom.h"
#include "game/ui/Screen/FightScreen/XingxingBatch.h"
#include "runtime/console/Console.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr const char* kBlackCall = "black";
constexpr const char* kShakeCall = "sharkScreen";
constexpr const char* kNextFight = "nextFight";

// A whole number of the command text; 0 for anything else.
std::uint32_t colourOf(const std::string& text) {
    // Base 10: "16711680" gives 0xFF0000, while "0xFF0000" stops at the x and gives 0.
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 10);
    return end && *end == '\0' ? std::uint32_t(v) : 0;
}
}  // namespace

// Maps a guide frame to the action that moves it on. A frame without an entry, such as 9, is the
// last one: the next action there ends the guide.
const std::map<int, std::string>& FightScreen::guideNextNeedType() {
    static const std::map<int, std::string> table{{0, "touch"}, {1, "quad"}, {2, "touch"}, {3, "quad"}, {4, "quad"},
                                                  {5, "quad"},  {6, "quad"}, {7, "touch"}, {8, "round"}};
    return table;
}

FightScreen::FightScreen() : BaseScreen(NAME, NAME) {
    lockLoaclAssetNotDispose = true;
    changeSpeedSignal = creatSignal<std::string>();
    autoFight = creatSignal<>();
    skipFight = creatSignal<>();
    pauseFight = creatSignal<>();
    nextGuideSignal = creatSignal<std::string>();
    guide_NextFightSignal = creatSignal<>();
    guideSoundSignal = creatSignal<int>();
#ifdef DEV_CONSOLE
    if (auto* console = rt::Console::instance()) console->addCommand("shark", [this](const rt::ConsoleCall&) { sharkScreen(); });
#endif
}

FightScreen::~FightScreen() {
#ifdef DEV_CONSOLE
    // The command's callback holds this screen's pointer, so it must not outlive the screen.
    if (auto* console = rt::Console::instance()) console->removeCommand("shark");
#endif
}

double FightScreen::nextRandom() const {
    // Static, so screens without their own `random` share one sequence, which starts from the same
    // seed in each run of the program.
    static SeededFightRandom fallback(1);
    return random ? random->next() : fallback.next();
}

std::int64_t FightScreen::now() const { return services() ? services()->loop().now() : 0; }

void FightScreen::initialize() {
    BaseScreen::initialize();
    // Both points are overwritten with their global positions, so this conversion must run once
    // per screen.
    leftpoint = _contain->localToGlobal(leftpoint);
    rightpoint = _contain->localToGlobal(rightpoint);
    buildLayout(kLayout, "spr_fight");
    fightContain_ = find<rt::Sprite>("fightContain");
    quadContain_ = std::make_shared<QuickSprite>();
    quadContain_->setName("quadContain");
    addContainChild(quadContain_);
    ready_ = find<rt::MovieClip>("ready");
    if (ready_) ready_->stop();
    listeners() += onTouch().add([this](rt::TouchEvent& e) {
        if (const rt::Touch* t = e.getTouch(this, rt::TouchPhase::Ended)) lastTouch_ = t->global();
    });
    gkmz_ = find<rt::Sprite>("gkmz");
    blackquad_ = find<rt::Sprite>("blackquad");
    backing_ = std::make_shared<rt::Quad>(kBlackWidth, kBlackHeight, 0x000000);
    if (blackquad_) {
        // Added first, so that pieces pushed into blackquad_ later are drawn above the black
        // backing.
        blackquad_->addChild(backing_);
        blackquad_->setVisible(false);
    }
    bigmodel_ = find<rt::MovieClip>("bigmodel");
    if (bigmodel_) {
        bigmodel_->stop();
        bigmodel_->setVisible(false);
        bigmodel_->setLoop(false);
    }
    for (const char* speed : {"btn_1s", "btn_2s"})
        onTap(find<FendraButton>(speed), [this, speed] { changeSpeedSignal->dispatch(speed); });
    auto* autoButton = find<FendraButton>("btn_auto");
    onTap(autoButton, [this, autoButton] {
        autoButton->setVisible(false);
        autoFight->dispatch();
    });
    if (auto* skip = find<FendraButton>("btn_skip")) {
        skip->setVisible(false);
        onTap(skip, [this] { skipFight->dispatch(); });
    }
    onTap(find<FendraButton>("Btn_pause"), [this] { pauseFight->dispatch(); });
    batch_ = std::make_shared<XingxingBatch>();
    batch_->setTouchable(false);
    if (localAsset) batch_->setImage(localAsset->getTexture("xingxing"));
    addContainChild(batch_);
    // The stars are rebuilt on each frame event of the batch itself, so the batch has to be on the
    // stage for them to move.
    listeners() += batch_->onEnterFrame().add([this](std::int64_t) { drawStars(); });
}

void FightScreen::setGuide() {
    guideSprite_ = layoutSprite(kLayout, "spr_guide");
    rt::MovieClip* clip = guideSprite_ ? guideSprite_->find<rt::MovieClip>("mc_guide") : nullptr;
    if (!clip) return;
    guide_ = std::static_pointer_cast<rt::MovieClip>(clip->self());
    guide_->gotoAndStop(1);
    guideConnections_ += guide_->onTouch().add([this](rt::TouchEvent& e) {
        // A touch goes through the same signal as the other actions, so nextGuide alone decides
        // whether it counts on the current frame.
        if (guide_ && e.getTouch(guide_.get(), rt::TouchPhase::Ended)) nextGuideSignal->dispatch("touch");
    });
    addContainChild(guideSprite_);
    guideConnections_ += nextGuideSignal->add([this](const std::string& action) { nextGuide(action); });
    guideSoundSignal->dispatch(1);
}

// Advances one frame if the action is the one the frame waits for. On frame 1 "quad" leads to
// frame 2 and "touch" is ignored; on frame 8 "round" leads to 9, where whatever action comes next
// removes the guide.
void FightScreen::nextGuide(const std::string& action) {
    if (!guide_) return;
    const int frame = guide_->currentFrame();
    const auto& table = guideNextNeedType();
    auto it = table.find(frame);
    if (it == table.end()) {
        guide_->stop();
        if (guideSprite_) guideSprite_->removeFromParent();
        guide_.reset();
        guideSprite_.reset();
        guideConnections_ = rt::ConnectionBag();
        // This also drops listeners that other code added to the signal, not just the guide's own.
        nextGuideSignal->removeAll();
        return;
    }
    if (it->second != action) return;
    guide_->gotoAndStop(frame + 1);
    guideSoundSignal->dispatch(frame + 1);
    // Frame 8 hides the guide while the next fight goes on; it reappears when "round" moves it to
    // frame 9.
    if (frame + 1 == 8) {
        guide_NextFightSignal->dispatch();
        guide_->setVisible(false);
    } else if (frame + 1 == 9) {
        guide_->setVisible(true);
    }
}

void FightScreen::pushInBlack(const rt::DisplayObjectPtr& piece, bool noShake, const std::string& command) {
    // While a blackout runs, further pieces are refused, so the list that endBlack restores cannot
    // change under it.
    if (blacking_ || !piece || !piece->parent() || !blackquad_ || !services()) return;
    rt::DisplayObjectContainer* parent = piece->parent();
    // Parent and index are noted before addChild below, which takes the piece out of its old
    // parent.
    blacked_.push_back({piece, parent, parent->getChildIndex(piece.get())});
    blackquad_->addChild(piece);
    // The piece is just collected here; it returns to its parent at the endBlack of a later call
    // that starts a blackout.
    if (noShake) return;
    auto& tweens = services()->tweens();
    // "tweenColor:255" splits into the kind "tweenColor" and the colour text "255". Without a
    // colon the whole command is the kind and the empty rest reads as colour 0.
    const auto colon = command.find(':');
    const std::string kind = command.substr(0, colon);
    const std::string rest = colon == std::string::npos ? std::string() : command.substr(colon + 1);
    if (kind == "tweenColor") {
        blacking_ = true;
        backing_->setColor(colourOf(rest));
        blackquad_->setVisible(true);
        blackquad_->setAlpha(0);
        tweens.to(*blackquad_, 1, {{rt::Prop::Alpha, 1}}, rt::TweenOptions().onComplete([this] { endBlack(); }));
    } else if (kind == "changeColor") {
        blacking_ = true;
        // "1&2&3" is stored as 1, 2, 3. The backing starts with the first colour, then the
        // repeated call takes them from the back: 3, 2, 1. The list is shared because the callback
        // shortens it between calls.
        auto colours = std::make_shared<std::vector<std::uint32_t>>();
        std::size_t from = 0;
        for (;;) {
            const auto at = rest.find('&', from);
            colours->push_back(colourOf(rest.substr(from, at == std::string::npos ? std::string::npos : at - from)));
            if (at == std::string::npos) break;
            from = at + 1;
        }
        backing_->setColor(colours->front());
        blackquad_->setVisible(true);
        blackquad_->setAlpha(1);
        life().hold(tweens.repeatCall(kBlackCall, 0, int(colours->size()), 1, [this, colours] {
            if (colours->empty()) return;
            backing_->setColor(colours->back());
            colours->pop_back();
        }));
        life().delayedCall(tweens, kBlackCall, 1, [this] { endBlack(); });
    }
}

void FightScreen::endBlack() {
    // Undone in reverse because each index was noted after the earlier pieces had left. From A, B,
    // C, pushing A and then B notes index 0 twice; putting B back at 0 and then A at 0 restores A,
    // B, C.
    for (auto it = blacked_.rbegin(); it != blacked_.rend(); ++it)
        if (it->parent) it->parent->addChildAt(it->piece, it->index);
    blacked_.clear();
    if (blackquad_) blackquad_->setVisible(false);
    blacking_ = false;
}

// Returns true when the clip will play, with the callback run at its end. Returns false when there
// is no caption, clip or services, with the callback already run, so a caller must not continue
// the fight by itself in either case.
bool FightScreen::setBigMove(const std::string& side, const std::string& heroModel, const Skill& skill,
                             std::function<void()> callback) {
    const std::string caption(skill.SkillPerformance());
    if (caption.empty() || !bigmodel_ || !services()) {
        if (callback) callback();
        return false;
    }
    auto& tweens = services()->tweens();
    tweens.delayedCall(*this, 0.1, [this, side, heroModel, caption, callback, &tweens] {
        // The "nextFight" calls stand still while the clip plays; the completion handler below
        // resumes them.
        tweens.pause(kNextFight);
        bigmodel_->setVisible(true);
        if (auto* loader = find<FendraImageLoader>("bigmodel/model")) {
            if (localAsset) loader->setSource(localAsset->getTexture(heroModel));
        }
        auto* label = find<rt::TextField>("bigmodel/label/label");
        if (label) label->setText(caption);
        const bool emery = side == "emery";
        bigmodel_->setScaleX(emery ? -1 : 1);
        // The caption is mirrored a second time so that it reads normally inside the flipped clip.
        // At scale -1 it extends to the left of its origin, hence the shift by its own width.
        if (label) {
            label->setScaleX(emery ? -1 : 1);
            label->setX(emery ? label->width() : 0);
        }
        bigDone_ = bigmodel_->onComplete().add([this, callback, &tweens] {
            // Disconnected first, so that the next big move does not run this callback again.
            bigDone_.disconnect();
            tweens.resume(kNextFight);
            bigmodel_->setVisible(false);
            if (callback) callback();
        });
        bigmodel_->gotoAndPlay(0);
    });
    return true;
}

void FightScreen::startXingxing(const rt::DisplayObject& target, double startX, double startY, std::uint32_t color) {
    // Bounds are taken in _contain's coordinates and the star aims at their centre: a target at x
    // 100 and 40 wide gives endX 120.
    const rt::Rectangle b = target.getBounds(_contain.get());
    Star s{};
    // For draws between 0 and 1 the flight lasts 500 to 1500 ms, ramdomX lies between -1 and -0.5,
    // and ramdomY between -0.5 and 0.5.
    s.totalTime = nextRandom() * 1000 + 500;
    s.startX = startX;
    s.startY = startY;
    s.color = color;
    s.endX = b.x + b.width / 2;
    s.endY = b.y + b.height / 2;
    s.startTime = now();
    s.ramdomX = nextRandom() * 0.5 - 1;
    s.ramdomY = nextRandom() - 0.5;
    stars_.push_back(s);
}

void FightScreen::drawStars() {
    if (!batch_) return;
    batch_->reset();
    const std::int64_t at = now();
    // A star lives 500 ms beyond its flight, which is the time it twinkles at the target.
    std::erase_if(stars_, [&](const Star& s) { return double(at - s.startTime) > s.totalTime + 500; });
    for (const Star& s : stars_) {
        double t = double(at - s.startTime);
        const double T = s.totalTime;
        const bool twinkle = t > T;
        // Holding t at T makes k 1 and the wave practically 0, so the star rests on its end point.
        if (twinkle) t = T;
        // The wave is 0 at both ends and 1 halfway, so the path bends but still starts and ends on
        // its points. Halfway with ramdomY 0.5, y has covered 0.5 * 1.5 = 75% of its distance;
        // with ramdomX -1, x is back at startX.
        const double k = t / T, wave = std::sin(std::numbers::pi * t / T);
        const float x = float(s.startX + (s.endX - s.startX) * k * (wave * s.ramdomX + 1));
        const float y = float(s.startY + (s.endY - s.startY) * k * (wave * s.ramdomY + 1));
        if (twinkle) {
            const float v = float(nextRandom());
            batch_->addImage({x, y, s.color, v, v});
            continue;
        }
        // A star in flight is three images on one spot with random alpha and a scale of up to one
        // half; a draw above 0.95 makes one full size.
        for (int i = 0; i < 3; ++i) {
            const float a = float(nextRandom());
            const float scale = float(nextRandom() * 0.5);
            batch_->addImage({x, y, s.color, a, nextRandom() > 0.95 ? 1.0f : scale});
        }
    }
}

void FightScreen::sharkScreen() {
    if (!fightContain_ || !services()) return;
    auto& tweens = services()->tweens();
    // A second shake during the first would note a displaced position as the resting one and leave
    // the fight off its place.
    if (tweens.isActive(kShakeCall)) return;
    shakeFrom_ = {fightContain_->x(), fightContain_->y()};
    life().hold(tweens.repeatCall(kShakeCall, 0, 100, 0.8, [this] {
        // Each offset of up to 7 either way is taken from the resting position, not the last one,
        // so the shaking does not drift.
        fightContain_->setPosition(shakeFrom_.x + float(nextRandom() * 14 - 7), shakeFrom_.y + float(nextRandom() * 14 - 7));
    }));
    life().delayedCall(tweens, kShakeCall, 0.8, [this] { fightContain_->setPosition(shakeFrom_.x, shakeFrom_.y); });
}

void FightScreen::dispose() {
    // The screen's own stars and sprites are cleared before the base class takes the rest down.
    stars_.clear();
    if (batch_) batch_->reset();
    if (quadContain_) quadContain_->dispose();
    BaseScreen::dispose();
}

}  // namespace game
