#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenHandle.h"

namespace rt {
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class FendraImageLoader;
class Hero;
class Mall;
class TimeLabel;

// The hero draw ("spr_DJselectedNum" of the shop's library "Shop"), a kept pop-up the shop
// opens for one of its draw rows: the single and the ten-draw with their prices, the
// guarantee text, the free single draw once its countdown has run out, and the reveals of
// the heroes that arrived: one large card, or small cards dealt in random order on a grid.
class DianjiangScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "DianjiangScreen";
    static constexpr const char* kLayout = "Shop";
    static constexpr double kDealDelaySec = 0.5;
    static constexpr double kDealMoveSec = 0.2;
    static constexpr float kCardScale = 1.4f;
    static constexpr float kDealtScale = 0.4f;
    static constexpr float kSlotW = 130, kSlotH = 230;
    static constexpr float kDealFromX = 280, kDealFromY = 200;
    static constexpr int kSlots = 10;
    // Picks one of n remaining heroes (0 to n - 1); tests inject their own.
    using Pick = std::function<std::size_t(std::size_t n)>;

    DianjiangScreen();
    ~DianjiangScreen() override;

    // Draw row or none (the last one), count, free.
    std::shared_ptr<rt::Signal<const Mall*, std::int32_t, bool>> djSignal;
    std::shared_ptr<rt::Signal<>> closeDrawSignal;

    void setData(const Mall* row, bool couldFree);
    // Guarantee text and countdown again, then updateFun.
    void update();
    void showHero(std::vector<const Hero*> heroes);

    std::function<void()> updateFun;
    Pick pick;
    const Mall* selected() const { return row_; }
    bool couldFree = false;

    // For tests: the reveal shown (null when none), the slots dealt so far.
    rt::LayoutMovieClip* oneReveal() const { return one_.get(); }
    rt::LayoutMovieClip* tenReveal() const { return ten_.get(); }
    const std::vector<int>& dealtSlots() const { return dealt_; }
    // The guarantee text of a draw count (the count text, the description; none keeps it).
    struct Guarantee {
        std::string num;
        std::optional<std::string> description;
    };
    static Guarantee guarantee(std::int32_t drawCount);

protected:
    void initialize() override;

private:
    void guaranteeText();
    void freeCountdown();
    void showOne(const Hero& hero);
    void showTen(std::vector<const Hero*> heroes);
    void dealNext();
    void showReveal(bool ten);
    void closeReveal(bool ten, bool more);
    void revealGone(bool ten);
    std::shared_ptr<rt::LayoutMovieClip> buildReveal(const char* symbol, bool ten);
    KiroSprite* revealFrame(rt::LayoutMovieClip* clip) const;

    const Mall* row_ = nullptr;
    rt::TextField *tile_ = nullptr, *tOne_ = nullptr, *tTen_ = nullptr, *tFree_ = nullptr, *tTimer_ = nullptr;
    rt::TextField *oneNum_ = nullptr, *oneDescription_ = nullptr;
    KiroSprite *oneIcon_ = nullptr, *tenIcon_ = nullptr;
    std::shared_ptr<TimeLabel> freeTime_;
    rt::Connection freeDone_;
    std::shared_ptr<rt::LayoutMovieClip> one_, ten_;
    std::shared_ptr<BaseUI> oneUp_, tenUp_;  // the reveals as pop-ups, while shown
    std::vector<const Hero*> dealing_;
    std::vector<int> dealt_;
    std::vector<rt::TweenHandle> deals_;
    std::vector<rt::Connection> revealLinks_;
    rt::Connection starLink_;
};

}  // namespace game
