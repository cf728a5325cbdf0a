#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/display/Geometry.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class FightRandom;
class QuickSprite;
class Skill;
class XingxingBatch;

// The view of a board battle: the fight scene, the board's container, the speed, auto,
// skip and pause buttons, and the screen effects of a board battle (flying stars, a shake,
// a black-out that lifts pieces above a darkened scene, the big-move clip with its
// caption and the step-by-step guide clip).
class FightScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "FightScreen";
    static constexpr const char* kLayout = "fight";
    static constexpr float kBlackWidth = 720;
    static constexpr float kBlackHeight = 600;
    // The anchor points of big effects for the two sides; a shown screen turns them from
    // its content's coordinates into the stage's, in place.
    static inline rt::Point leftpoint{100, 300};
    static inline rt::Point rightpoint{540, 300};
    // The action each guide frame waits for; a frame without one ends the guide.
    static const std::map<int, std::string>& guideNextNeedType();

    FightScreen();
    ~FightScreen() override;

    std::shared_ptr<rt::Signal<std::string>> changeSpeedSignal;
    std::shared_ptr<rt::Signal<>> autoFight;
    std::shared_ptr<rt::Signal<>> skipFight;
    std::shared_ptr<rt::Signal<>> pauseFight;
    std::shared_ptr<rt::Signal<std::string>> nextGuideSignal;
    std::shared_ptr<rt::Signal<>> guide_NextFightSignal;
    std::shared_ptr<rt::Signal<int>> guideSoundSignal;

    // Where the board sits and what draws stars; set before the first show (the random
    // source defaults to the board's).
    FightRandom* random = nullptr;

    QuickSprite& quadContain() { return *quadContain_; }
    void setGuide();
    void nextGuide(const std::string& action);
    void pushInBlack(const rt::DisplayObjectPtr& piece, bool noShake, const std::string& command);
    bool setBigMove(const std::string& side, const std::string& heroModel, const Skill& skill, std::function<void()> callback);
    void startXingxing(const rt::DisplayObject& target, double startX, double startY, std::uint32_t color);
    void sharkScreen();
    void startNuqi(int) {}
    void dispose() override;

    // What the effects run on, for the checks of those who drive them.
    rt::MovieClip* guideClip() const { return guide_.get(); }
    rt::Sprite* blackLayer() const { return blackquad_; }
    rt::Quad* blackBacking() const { return backing_.get(); }
    XingxingBatch* stars() const { return batch_.get(); }
    std::size_t flyingStars() const { return stars_.size(); }
    rt::Sprite* fightContain() const { return fightContain_; }
    rt::Point lastTouch() const { return lastTouch_; }

protected:
    void initialize() override;

private:
    struct Star {
        double totalTime, startX, startY;
        std::uint32_t color;
        double endX, endY;
        std::int64_t startTime;
        double ramdomX, ramdomY;
    };
    struct Remembered {
        rt::DisplayObjectPtr piece;
        rt::DisplayObjectContainer* parent;
        int index;
    };
    double nextRandom() const;
    std::int64_t now() const;
    void drawStars();
    void endBlack();

    std::shared_ptr<QuickSprite> quadContain_;
    rt::Sprite* fightContain_ = nullptr;
    rt::MovieClip* ready_ = nullptr;
    rt::Sprite* gkmz_ = nullptr;
    rt::Sprite* blackquad_ = nullptr;
    rt::MovieClip* bigmodel_ = nullptr;
    std::shared_ptr<rt::Quad> backing_;
    std::vector<Remembered> blacked_;
    bool blacking_ = false;
    std::shared_ptr<XingxingBatch> batch_;
    std::vector<Star> stars_;
    std::shared_ptr<KiroSprite> guideSprite_;
    std::shared_ptr<rt::MovieClip> guide_;
    rt::ConnectionBag guideConnections_;
    rt::Point lastTouch_;
    rt::Point shakeFrom_;
    rt::Connection bigDone_;
};

}  // namespace game
