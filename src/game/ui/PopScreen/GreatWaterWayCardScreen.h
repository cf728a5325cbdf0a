#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "game/ui/base/BaseUI.h"
#include "runtime/signal/Signal.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace game {

class Item;

// The voyage trial's card draw ("spr_greatWaterWayAwardScreen" of the group's library):
// every clip among the layout's children is a face-down card; the first tap chooses one and
// raises pressSignal, later taps do nothing. show(i) turns the prize onto the chosen card and
// the row's other items onto the other cards, and the pop-up closes 2 s after. It has no
// close control.
class GreatWaterWayCardScreen : public BaseUI {
public:
    static constexpr const char* NAME = "GreatWaterWayCardScreen";
    static constexpr const char* kGroup = "GreatWaterWayScreen";
    static constexpr const char* kLayout = "GreatWaterWay";
    static constexpr double kCloseSec = 2.0;
    static constexpr std::int64_t kTurnMinMs = 300;
    static constexpr std::int64_t kTurnSpreadMs = 300;

    GreatWaterWayCardScreen();

    std::shared_ptr<rt::Signal<>> pressSignal;
    // The pop-up has closed itself.
    std::shared_ptr<rt::Signal<>> closedSignal;

    // Fills the cards anew for the CardReward row `cardRewardId`.
    void setData(std::int32_t cardRewardId);
    // Reveals with the prize index from the reply.
    void show(std::int32_t index);
    // Closes the pop-up after the reveal's delay, with nothing turned.
    void closeLater();

    const std::vector<rt::MovieClip*>& cards() const { return cards_; }
    int chosen() const { return chosen_; }
    // The item put on card c, or null.
    const Item* itemOn(std::size_t c) const { return c < shown_.size() ? shown_[c] : nullptr; }

protected:
    void initialize() override;

private:
    void tapped(std::size_t card);
    void putFace(std::size_t card, const Item* item);

    std::vector<rt::MovieClip*> cards_;
    std::vector<const Item*> shown_;
    std::vector<const Item*> items_;
    std::vector<std::int32_t> counts_;
    int chosen_ = -1;
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace game
