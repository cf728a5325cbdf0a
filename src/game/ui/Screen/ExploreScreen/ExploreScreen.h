#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class Descovery;
class FendraButton;
class FendraImageLoader;
class Item;
class KiroSprite;
class TimeLabel;

// Exploration ("spr_tansuo" of the library "Explore"): the tries left and the restore
// countdown, the encounter in progress with its countdown and picture, and the buttons of
// one run ("btn_tsOne") and of the automatic runs ("btn_tsAll", whose label is the
// record of the automatic mode); both raise tsSignal(button name). When an encounter's
// countdown ends its reward pop-up ("spr_shijianScreen") opens.
class ExploreScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ExploreScreen";
    static constexpr const char* kLayout = "Explore";
    static constexpr const char* kOne = "btn_tsOne";
    static constexpr const char* kAll = "btn_tsAll";
    static constexpr const char* All_stop = "一键奇遇";
    static constexpr const char* All_Auto = "暂停奇遇";
    static constexpr double kButtonPauseSec = 1.0;
    static constexpr double kAutoCloseSec = 1.5;

    ExploreScreen();

    std::shared_ptr<rt::Signal<std::string>> tsSignal;
    const Descovery* descovery = nullptr;

    // The reward of an encounter at a player level: a + b × level of its "a&b" Number.
    static std::int32_t amount(const Descovery& row, std::int32_t level);

    // Tries left over the VIP limit, and the restore countdown.
    void update(std::int32_t explorationLimit);
    // An encounter's countdown of `seconds` (none: the display of the encounter ends).
    void showEvent(std::int32_t seconds, const Descovery* row);
    // The runs have ended.
    void reset();
    // Closes the reward pop-up, while it is shown.
    void onBtn();
    // The screen goes: its encounter is forgotten and its countdown opens nothing.
    void leave();

    std::string allLabel() const;
    void setAllLabel(const std::string& text);
    // The buttons' enabling and its later undoing ("btnEnabled").
    void setButtonsEnabled(bool one, bool all);
    void enableLater(bool one);

    FendraButton* oneButton() const { return one_; }
    FendraButton* allButton() const { return all_; }
    rt::TextField* countLabel() const { return count_; }
    rt::TextField* eventTimeLabel() const { return qyTime_; }
    FendraImageLoader* picture() const { return imgShow_; }
    // The layout of the reward pop-up, while it is shown.
    KiroSprite* rewardPopUp() const;

protected:
    void initialize() override;

private:
    void openEncounter();
    void showReward(const Descovery& row);
    void hideEvent();
    void rewardGone();

    rt::TextField* count_ = nullptr;
    rt::TextField* time_ = nullptr;
    rt::TextField* qyTime_ = nullptr;
    rt::DisplayObject* qyCaption_ = nullptr;
    FendraImageLoader* imgShow_ = nullptr;
    FendraButton* one_ = nullptr;
    FendraButton* all_ = nullptr;
    std::shared_ptr<TimeLabel> timeLabel_;
    std::shared_ptr<TimeLabel> QYtimeLabel_;
    std::shared_ptr<BaseUI> popUp_;
    bool counting_ = false;  // an encounter countdown of this show is under way
};

}  // namespace game
