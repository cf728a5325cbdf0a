#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/network/packets/classes/SAirBorneInfoToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/display/Geometry.h"
#include "runtime/signal/Signal.h"

namespace rt {
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class Item;

// The card flip ("spr_AirBorneScreen" of the library "Active"): six card clips (labels
// "none", "hui" face down, "fan" face up, "over" taken; "label" and "contain" on every
// frame), "btn_start", "btn_refresh", the keys owned "label_count" and the costs
// "label_one" and "label_All". A start turns the free cards down and shuffles them; a
// touch on a face-down card then raises fanSignal(""), open all fanSignal("all"), and a
// refresh or give-up refreshSignal. A face-up card tapped without a drag shows its item.
class AirBorneScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "AirBorneScreen";
    static constexpr const char* kLayout = "Active";
    static constexpr std::int32_t _key = 5;
    static constexpr std::int32_t _Gold = 60;
    static constexpr std::int32_t kKeyItem = 60003;
    static constexpr int kCards = 6;
    static constexpr const char* START = "开 始";
    static constexpr const char* GOON = "继 续";
    static constexpr const char* ALL = "全 开";
    static constexpr const char* REFRESH = "刷 新";
    static constexpr const char* GIVEUP = "放 弃";
    static constexpr const char* CHOU = "       ";
    static constexpr double kStepSec = 0.3;
    static constexpr int kSteps = 9;
    static constexpr double kShuffleDelaySec = 0.5;
    static constexpr double kTurnSec = 0.8;
    using Board = std::vector<SAirBorneInfoToClient>;
    // Puts the positions in a new order (a shuffle; tests give their own).
    using Shuffler = std::function<void(std::vector<rt::Point>&)>;

    AirBorneScreen();

    std::shared_ptr<rt::Signal<std::string>> fanSignal;
    std::shared_ptr<rt::Signal<>> refreshSignal;

    void setData(const Board& board);
    void setFan(std::int32_t airborneID);
    void setAllFan();
    void cancelfan();
    // The keys label.
    void update();
    void setShuffler(Shuffler s) { shuffler_ = std::move(s); }

    bool hasBoard() const { return board_.has_value(); }
    const Board& board() const { return *board_; }
    std::size_t flippedCount() const { return flipped_.size(); }
    bool touchable() const { return touchable_; }
    // Keys a game's open-all costs with `flipped` cards taken.
    static std::int32_t allKeys(std::size_t flipped) { return std::int32_t(kCards - int(flipped)) * _key; }
    // The cost texts for `keys` owned with `flipped` cards taken.
    static std::string oneText(std::int32_t keys);
    static std::string allText(std::int32_t keys, std::size_t flipped);
    std::int32_t keys() const;

    const std::vector<rt::LayoutMovieClip*>& cards() const { return cards_; }
    FendraButton* startButton() const { return start_; }
    FendraButton* refreshButton() const { return refresh_; }
    // The label text every frame of the card carries.
    static std::string cardText(rt::LayoutMovieClip& card);

protected:
    void initialize() override;

private:
    void press(FendraButton* pressed);
    void shuffle();
    void touched(int card, rt::TouchEvent& e);
    void dress(int card, std::int32_t airborneID);
    void revealRest(bool take);
    void forFrames(rt::LayoutMovieClip& card, const std::function<void(KiroSprite&)>& fn);
    bool isFlipped(int card) const;

    std::optional<Board> board_;
    std::vector<rt::LayoutMovieClip*> cards_;
    std::vector<rt::Point> homes_;
    std::vector<int> flipped_;
    std::vector<const Item*> items_;
    std::vector<bool> dragged_;
    bool touchable_ = false;
    FendraButton* start_ = nullptr;
    FendraButton* refresh_ = nullptr;
    rt::TextField* count_ = nullptr;
    rt::TextField* one_ = nullptr;
    rt::TextField* all_ = nullptr;
    Shuffler shuffler_;
    std::string turnName_;  // the delayed turns of cards, this page's own
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace game
