#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/signal/Connection.h"

namespace rt {
class DisplayObject;
class PopUpManager;
class Stage;
class TweenManager;
}  // namespace rt

namespace game {

class CsvManager;
class FendraImageLoader;
class KiroSprite;
class Story;
class UserData;

// Which dialogue view shows now, whichever dialogue put it up: "Del" closes it, and a
// dialogue started over another takes the time scale the first one found.
struct StoryShowing {
    std::weak_ptr<rt::DisplayObject> view;
    double foundScale = 1;
    std::function<void()> abandon;  // the showing dialogue lets go without ending
};

// A story dialogue: rows of "Story" with consecutive ids, one line per tap on the view,
// over a dimmed stage while every tween stands still; after the last line it closes,
// restores the time scale and announces its end.
class StoryDialogue {
public:
    static constexpr const char* kPlayer = "玩家";
    static constexpr std::uint32_t kDimmed = 0x3C3C3C;

    struct Links {
        const CsvManager* csv = nullptr;
        rt::TweenManager* tweens = nullptr;
        rt::PopUpManager* popUps = nullptr;
        UserData* user = nullptr;
        StoryShowing* showing = nullptr;
        std::function<std::shared_ptr<KiroSprite>()> makeView;  // "spr_story"
        std::function<void(FendraImageLoader&, const std::string& model)> showModel;
        std::function<void()> ended;  // EndStorySignal
    };

    // `finished` runs once when the dialogue needs nothing more.
    StoryDialogue(Links links, std::function<void()> finished);
    ~StoryDialogue();
    StoryDialogue(const StoryDialogue&) = delete;
    StoryDialogue& operator=(const StoryDialogue&) = delete;

    void start(const std::string& kind, std::int32_t id);

    KiroSprite* view() const { return view_.get(); }
    std::int32_t line() const { return line_; }

private:
    void showLine();
    void endDialogue();
    void finish();

    Links links_;
    std::function<void()> finished_;
    std::shared_ptr<KiroSprite> view_;
    std::int32_t line_ = 0;
    double foundScale_ = 1;
    bool done_ = false;
    rt::ConnectionBag touches_;
};

}  // namespace game
