#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenHandle.h"

namespace rt {
class Image;
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class CsvManager;
class FendraButton;
class KiroSprite;

// The menu layer over every game screen: the head bar (name, level, experience, the three
// currencies, VIP level) that slides in and out by the clip labels "down" and "up", the six
// bottom buttons, and the news ticker that scrolls the queued system notices across, one
// every 30 seconds. Layout "Menu", symbol "spr_menu". It raises btnSignal with the name of
// every wired button it is tapped on.
class MenuScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "MenuScreen";
    static constexpr const char* kLayout = "Menu";
    static constexpr double kNoticeSeconds = 30;
    // The head bar's buttons and the bottom buttons that raise btnSignal.
    static constexpr const char* kHeadButtons[] = {"Btn_YuanbaoAdd", "Btn_Vip", "Btn_lv", "Btn_TiliAdd"};
    static constexpr const char* kBottomButtons[] = {"Btn_Maoxian",    "Btn_Duiwu",   "Btn_Shouye",
                                                     "Btn_Shangcheng", "Btn_Zhengba", "Btn_Huodong"};

    MenuScreen();
    ~MenuScreen() override;

    std::shared_ptr<rt::Signal<std::string>> btnSignal;

    // Slides the head bar in (true) or out; nothing before the menu is built or when the
    // bar is already so.
    void setHeadVisible(bool visible);
    bool headVisible() const { return headShown_; }

    // What the head bar shows.
    struct Head {
        std::string level, name, diamonds, coins, prestige, vip;
        double exp = 0;
    };
    void showHead(const Head& head);

    // Starts the ticker when no notice is scrolling.
    void addGDT();
    bool tickerRunning() const { return ticker_.active(); }

    // Numbers of the head bar: 100000 and more in units of ten thousand ("10万").
    static std::string shortNumber(std::int64_t value);
    // The rich text of a queued notice: a "$" template of table Gamemsg filled with its
    // arguments (item references become quality-coloured item names); other text as it is.
    // Empty when the template has no row.
    static std::string noticeText(std::string_view notice, const CsvManager* tables);

    rt::LayoutMovieClip* headClip() const { return headClip_; }
    // The head bar of the clip's frame shown now (each frame holds its own).
    KiroSprite* head() const;
    rt::DisplayObject* ticker() const { return gdt_; }
    rt::TextField* tickerLabel() const { return gdtLabel_; }
    rt::DisplayObject* tickerBack() const { return ggback_; }

protected:
    void initialize() override;

private:
    void tickerStep();
    void stopTicker();
    void playHead(const char* label);

    rt::LayoutMovieClip* headClip_ = nullptr;
    std::vector<KiroSprite*> heads_;  // the head bar of each frame
    bool headShown_ = false;
    int segmentEnd_ = -1;
    rt::DisplayObject* gdt_ = nullptr;
    rt::TextField* gdtLabel_ = nullptr;
    rt::DisplayObject* ggback_ = nullptr;
    rt::TweenHandle ticker_;
    rt::Connection pushConn_;
};

}  // namespace game
