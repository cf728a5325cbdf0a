/*
 * Builds the battle page from its layout and offers setters that fill it with fighters, log lines,
 * countdown and statistics. Initialization looks up the parts once and keeps pointers to them, and
 * most setters skip a part the layout lacks. Each slot clip plays one label at a time, with a
 * frame listener that ends the label play() recorded. Button names leave through one signal, while
 * the statistics button is handled by a touch listener on the stage. The effect store is created
 * at the end of initialization, so effects() must not be used before that.
 */
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "game/ui/Screen/AutoFightScreen/FightAssets.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Touch.h"
#include "runtime/layout/LayoutMovieClip.h"
#include "runtime/tween/TweenManager.h"

namespace game {

AutoFightScreen::AutoFightScreen() : BaseScreen(NAME, kGroup) { onBtnSignal = creatSignal<std::string>(); }

AutoFightScreen::~AutoFightScreen() = default;

void AutoFightScreen::initialize() {
    BaseScreen::initialize();
    auto& root = buildLayout(kLayout, "spr_AutoFight");
    KiroLibrary* library = localAsset ? localAsset->getKiro(kLayout) : nullptr;
    // This image is only measured: its size is the full bar that setBar cuts down.
    if (library) imgHp_ = library->buildImage("img_hp");
    numA_ = find<rt::LayoutMovieClip>("numA");
    numB_ = find<rt::LayoutMovieClip>("numB");
    for (auto* d : {numA_, numB_})
        if (d) d->gotoAndStop(0), d->setVisible(false);
    statisticalSP_ = find<KiroSprite>("spr_fightStatistical");
    if (statisticalSP_) statisticalSP_->setVisible(false);
    list_ = find<FendraList>("list_info");
    if (list_) {
        list_->drawRowsWith(
            [this](const std::any& data, const std::string& iconSymbol) -> rt::DisplayObjectPtr {
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // a foreign entry just draws no row.
                const auto* line = std::any_cast<std::string>(&data);
                if (!line || iconSymbol.empty()) return nullptr;
                auto row = layoutSprite(kLayout, iconSymbol);
                // Log lines name fighters and skills in font runs.
                if (auto* t = row->find<rt::TextField>("text")) t->setRichText(true), t->setText(*line);
                return row;
            },
            FendraList::RowTap::Row);
    }
    nextFight_ = find<rt::TextField>("nextFight");
    mapName_ = find<rt::TextField>("mapName");
    for (const char* name : {"Btn_worldmap", "Btn_fastfight", "btn_Seting"})
        onTap(find<FendraButton>(name), [this, n = std::string(name)] { press(n); });
    auto* stat = find<FendraButton>("btn_statistical");
    // Kept for comparison in the stage listener below; the button gets no tap handler here, since
    // a second one would compete with that toggle.
    statButton_ = stat;
    for (auto [side, slots] : {std::pair{"mine", &mine_}, std::pair{"emery", &emery_}}) {
        const std::string s = side;
        const std::string number = s == "mine" ? "label_Hp" : "emery_Hp";
        for (int p = 1; p <= 6; ++p) {
            // The slots live in fixed arrays of this screen, so the reference the frame listener
            // captures stays valid; a growing vector would break it. Position 3 of "emery" is
            // index 2 and looks up "emery_3", "emery_effect3" and "emery_Hp3".
            Slot& slot = (*slots)[std::size_t(p - 1)];
            slot.clip = find<rt::LayoutMovieClip>(s + "_" + std::to_string(p));
            slot.effect = find<rt::Sprite>(s + "_effect" + std::to_string(p));
            slot.number = find<rt::Sprite>(number + std::to_string(p));
            // A slot without a clip stays empty, and slot() then reports it as null.
            if (!slot.clip) continue;
            slot.clip->stop();
            for (int f = 0; f < slot.clip->totalFrames(); ++f) {
                KiroSprite* frame = frameSprite(slot.clip, f);
                if (!frame) continue;
                slot.avatars.push_back({frame->find<FendraImageLoader>("avatar/load_icon"),
                                        frame->find<FendraImageLoader>("avatar/load_kuang"),
                                        frame->find<rt::Sprite>("avatar/spr_hp"),
                                        frame->find<rt::Sprite>("avatar/spr_nq")});
            }
            // A label's frames end where the next label begins.
            listeners() += slot.clip->onFrame().add([&slot](int) {
                // Nothing happens while the recorded label is still current. The record is cleared
                // before the clip is moved, so a frame event raised by that move would be ignored.
                // A "dead" clip is halted where it stands, while the others go back to "stop".
                if (slot.playing.empty() || slot.clip->currentLabel() == slot.playing) return;
                const bool dead = slot.playing == "dead";
                slot.playing.clear();
                if (dead) slot.clip->stop();
                else slot.clip->gotoAndStop("stop");
            });
        }
    }
    hideSlots();
    (void)root;
    // A touch that ends on the statistics button toggles the panel; one that ends anywhere
    // else on the stage hides it.
    if (auto* st = stage()) {
        stageTouch_ = st->onTouch().add([this, st](rt::TouchEvent& e) {
            const rt::Touch* ended = e.getTouch(st, rt::TouchPhase::Ended);
            if (!ended) return;
            auto* target = e.target();
            bool onButton = false;
            // The touch may land on a child of the button, so the whole parent chain is checked.
            for (auto* o = target; o; o = o->parent())
                if (o == statButton_) onButton = true;
            if (onButton) {
                const bool open = !statisticsShown();
                showStatistics(open);
                // Only an opening is reported, so the mediator fills the panel then and does no
                // work on a close.
                if (open) onBtnSignal->dispatch("btn_statistical");
            } else {
                showStatistics(false);
            }
        });
    }
    effects_ = std::make_unique<EffectStore>(*loop(), tweens());
    effects_->assets = localAsset;
    effects_->library = library;
    GameAssetManager* main = assetManager;
    // The asset manager pointer is copied into the callback, so the store does not need this
    // screen to load a skill.
    effects_->getSkill = [main](const std::string& model) { return FightAssets::getSkill(main, model); };
}

void AutoFightScreen::press(const std::string& name) { onBtnSignal->dispatch(name); }

void AutoFightScreen::setdata(const std::vector<AutoFightData>& lines) {
    lines_.clear();
    for (auto& l : lines) lines_.push_back(l.text);
    if (!list_) return;
    // Each entry is stored as a std::string inside std::any, the exact type the row drawer casts
    // to. Changing one side alone would leave the list without rows.
    list_->setDataProvider(std::make_shared<rt::ListCollection>(std::vector<std::any>(lines_.begin(), lines_.end())));
    // Keeps the newest line in view: 20 lines scroll to index 19, and an empty log is not
    // scrolled.
    if (!lines_.empty()) list_->scrollToDisplayIndex(int(lines_.size()) - 1);
}

AutoFightScreen::Slot* AutoFightScreen::slot(std::string_view side, int position) {
    if (position < 1 || position > 6) return nullptr;
    // A side other than "mine" is taken as the enemy side, so a misspelt name does not give null.
    auto& slots = side == "mine" ? mine_ : emery_;
    Slot& s = slots[std::size_t(position - 1)];
    return s.clip ? &s : nullptr;
}

void AutoFightScreen::hideSlots() {
    // Clearing the label as well keeps the frame listener from acting on a play that was cut
    // short.
    for (auto* slots : {&mine_, &emery_})
        for (auto& s : *slots)
            if (s.clip) s.clip->setVisible(false), s.clip->stop(), s.playing.clear();
}

void AutoFightScreen::play(Slot& s, const std::string& label) {
    if (!s.clip) return;
    // Recorded before the jump so that the listener already knows the label; if the clip refuses
    // the label, the record is dropped again.
    s.playing = label;
    if (!s.clip->gotoAndPlay(label)) s.playing.clear();
}

void AutoFightScreen::setBar(Slot& s, bool rage, double share) {
    // Shares outside 0 to 1 are clamped: 1.3 shows a full bar and -0.2 an empty one. The bar is
    // clipped from the left edge, not scaled, so its picture keeps its shape.
    share = share < 0 ? 0 : share > 1 ? 1 : share;
    const rt::Rectangle r{0, 0, float(barWidth() * share), barHeight()};
    for (auto& a : s.avatars)
        if (auto* bar = rage ? a.nq : a.hp) bar->setClipRect(r);
}

void AutoFightScreen::setPortrait(Slot& s, const rt::Texture& icon, const rt::Texture& frame) {
    // The clip switches display objects as it plays, so a frame left out here would show an old
    // portrait.
    for (auto& a : s.avatars) {
        if (a.icon) a.icon->setSource(icon);
        if (a.kuang) a.kuang->setSource(frame);
    }
}

void AutoFightScreen::setCountdown(int seconds) {
    // The digit serves as the frame index: 37 stops the clips at frames 3 and 7. Two clips can
    // show values up to 99, and zero or less hides both.
    for (auto [clip, digit] : {std::pair{numA_, seconds / 10}, std::pair{numB_, seconds % 10}}) {
        if (!clip) continue;
        clip->gotoAndStop(seconds > 0 ? digit : 0);
        clip->setVisible(seconds > 0);
    }
}

void AutoFightScreen::setNextFight(const std::string& text) {
    if (nextFight_) nextFight_->setText(text);
}

void AutoFightScreen::setMapName(const std::string& text) {
    if (mapName_) mapName_->setText(text);
}

void AutoFightScreen::showStatistics(bool shown) {
    if (statisticalSP_) statisticalSP_->setVisible(shown);
}

bool AutoFightScreen::statisticsShown() const { return statisticalSP_ && statisticalSP_->visible(); }

void AutoFightScreen::setStatistic(const std::string& field, const std::string& text) {
    if (!statisticalSP_) return;
    if (auto* t = statisticalSP_->find<rt::TextField>(field)) t->setText(text);
}

// Without the image both sizes are 0, which clips the bars away entirely.
float AutoFightScreen::barWidth() const { return imgHp_ ? imgHp_->width() : 0; }
float AutoFightScreen::barHeight() const { return imgHp_ ? imgHp_->height() : 0; }

rt::TextField* AutoFightScreen::textField(const std::string& name) const { return find<rt::TextField>(name); }

rt::Texture AutoFightScreen::portrait(const std::string& model) {
    auto it = portraits_.find(model);
    // Whatever the first lookup returned is kept for that name, even an empty texture, so later
    // calls do not load it again.
    if (it == portraits_.end()) it = portraits_.emplace(model, FightAssets::getModel(assetManager, model)).first;
    return it->second;
}

}  // namespace game
