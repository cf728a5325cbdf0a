#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/skill/AutoFightData.h"
#include "game/skill/effect/EffectStore.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/display/Texture.h"
#include "runtime/signal/Signal.h"

namespace rt {
class Image;
class LayoutMovieClip;
class Sprite;
class TextField;
}  // namespace rt

namespace game {

class FendraImageLoader;
class FendraList;
class KiroSprite;

// The idle battle on screen: twelve fighter slots with portrait, frame, HP and rage bars,
// their effect and number holders, the countdown digits, the last log lines, a statistics
// panel and the map, fast-fight and auto-smelt buttons. It only shows what its mediator
// gives it; every part comes from the "fight" layout library of the group "FightScreen".
class AutoFightScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "AutoFightScreen";
    static constexpr const char* kLayout = "fight";
    static constexpr const char* kGroup = "FightScreen";

    // One fighter slot. Every frame of the slot clip is its own display object, so each
    // frame's avatar parts are kept and set alike.
    struct Slot {
        rt::LayoutMovieClip* clip = nullptr;
        rt::Sprite* effect = nullptr;  // "mine_effect" / "emery_effect" + position
        rt::Sprite* number = nullptr;  // "label_Hp" / "emery_Hp" + position
        struct Avatar {
            FendraImageLoader* icon = nullptr;
            FendraImageLoader* kuang = nullptr;
            rt::Sprite* hp = nullptr;
            rt::Sprite* nq = nullptr;
        };
        std::vector<Avatar> avatars;
        std::string playing;  // the label whose frames run
    };

    AutoFightScreen();
    ~AutoFightScreen() override;

    // Raised with the pressed button's name; "btn_statistical" when the panel opened.
    std::shared_ptr<rt::Signal<std::string>> onBtnSignal;

    void setdata(const std::vector<AutoFightData>& lines);
    // side "mine" or "emery", position 1 to 6; null outside.
    Slot* slot(std::string_view side, int position);
    void hideSlots();
    // Plays the label's frames of the slot clip and stops at the segment's end.
    void play(Slot& s, const std::string& label);
    // Bar share 0 to 1 on every frame's bar (HP or rage).
    void setBar(Slot& s, bool rage, double share);
    void setPortrait(Slot& s, const rt::Texture& icon, const rt::Texture& frame);
    void setCountdown(int seconds);
    void setNextFight(const std::string& text);
    void setMapName(const std::string& text);
    void showStatistics(bool shown);
    bool statisticsShown() const;
    // "t_fightnum", "t_Equip", "t_exp", "t_money", "t_lv".
    void setStatistic(const std::string& field, const std::string& text);

    // The full bar size (the hidden image "img_hp").
    float barWidth() const;
    float barHeight() const;
    rt::TextField* textField(const std::string& name) const;
    rt::LayoutMovieClip* digit(bool tens) const { return tens ? numA_ : numB_; }
    const std::vector<std::string>& logLines() const { return lines_; }

    // The effect clips, pools and files of every layer of this screen, kept for the run.
    EffectStore& effects() { return *effects_; }
    // The portrait of a model name, decoded once.
    rt::Texture portrait(const std::string& model);

protected:
    void initialize() override;

private:
    void press(const std::string& name);
    std::shared_ptr<rt::Image> imgHp_;
    rt::LayoutMovieClip* numA_ = nullptr;
    rt::LayoutMovieClip* numB_ = nullptr;
    KiroSprite* statisticalSP_ = nullptr;
    FendraList* list_ = nullptr;
    rt::TextField* nextFight_ = nullptr;
    rt::TextField* mapName_ = nullptr;
    rt::DisplayObject* statButton_ = nullptr;
    std::array<Slot, 6> mine_{}, emery_{};
    std::vector<std::string> lines_;
    std::unique_ptr<EffectStore> effects_;
    std::map<std::string, rt::Texture, std::less<>> portraits_;
    rt::Connection stageTouch_;
};

}  // namespace game
