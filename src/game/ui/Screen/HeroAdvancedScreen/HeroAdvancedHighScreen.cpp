/*
 * Shows a hero together with the class-up that is paid in fixed materials, and plays the clip of
 * its result. initialize() finds the parts of the layout, setAdvancedHero() fills them and
 * showMc() prepares and starts the clip. The button only raises advancedSiganl with the hero's
 * position; whoever handles it calls showMc() and gets control back through the callback. Most
 * parts are tested for null before use, so a layout without them still works.
 */
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/manager/CsvManager.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/ShowTipManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/game/HeroSoaring.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/StarUpMaterials.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

namespace {
// Passed for the name on the page in the place where showMc() passes the hero's quality, so the
// colour there doesn't vary with the hero.
constexpr std::int32_t kNameColour = 8;
}  // namespace

HeroAdvancedHighScreen::HeroAdvancedHighScreen() : BaseScreen(NAME, kGroup) {
    advancedSiganl = creatSignal<std::int32_t>();
}

HeroAdvancedHighScreen::~HeroAdvancedHighScreen() = default;

void HeroAdvancedHighScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_HeroAdvancedHighScreen");
    action_ = find<FendraButton>("Btn_Advanced");
    std::vector<std::string> names;
    // The slots are numbered from 1 in the layout: with kMaterialSlots at 4 the names are "item1"
    // to "item4".
    for (std::size_t n = 1; n <= kMaterialSlots; ++n) names.push_back("item" + std::to_string(n));
    materials_.find(*this, names);
    title_ = find<rt::TextField>("title");
    name_ = find<rt::TextField>("heroname");
    atk_ = find<rt::TextField>("t_atk");
    hp_ = find<rt::TextField>("t_hp");
    heroImg_ = find<KiroSprite>("heroImg");
    marks_.find(*this);
    pjUp_ = find("pj_up");
    xxUp_ = find("xx_up");
    atkUp_ = find("ATK_up");
    hpUp_ = find("hp_up");
    // The marks stay hidden until setAdvancedHero() has a hero to judge them by.
    for (auto* mark : {pjUp_, xxUp_, atkUp_, hpUp_})
        if (mark) mark->setVisible(false);
    marks_.show(0, 0);
    mc_ = find<rt::LayoutMovieClip>("mc");
    if (mc_) {
        // Without this the clip could catch taps meant for controls beneath it.
        mc_->setTouchable(false);
        mc_->gotoAndStop("stop");
        listeners() += mc_->onComplete().add([this] {
            // The callback is moved out and the member cleared before the call. It therefore runs
            // once for each showMc(), and it may start another showMc() without having the new
            // callback wiped afterwards.
            auto end = std::move(onEnd_);
            onEnd_ = nullptr;
            if (end) end();
        });
    }
    onTap(action_, [this] {
        if (hero) advancedSiganl->dispatch(hero->sHeroInfoToClient->dwPos);
    });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

void HeroAdvancedHighScreen::setAdvancedHero(std::shared_ptr<HeroFightInfo> h) {
    hero = std::move(h);
    // Before the layout is built only the hero is stored and nothing is drawn, so callers opening
    // the screen pass the hero from its init callback.
    if (!hero || !isInitialized()) return;
    const auto& rec = *hero->sHeroInfoToClient;
    const Hero* row = hero->hero();
    // A hero without a table row counts as quality 0 and gets no card below.
    const std::int32_t quality = row ? row->Qual() : 0;
    if (heroImg_) {
        // The card of the hero shown before has to go first, or the cards would pile up.
        heroImg_->removeChildren();
        if (row) heroImg_->addChild(IntegrateManager::getHeroCard(*row, rec.dwLevel, rec.dwClass));
    }
    // One record, chosen by class and quality, supplies the label, the title, the marks and the
    // costs, which keeps them in step with each other.
    const HeroSoaring m = HeroSoaring::of(rec.dwClass, quality);
    if (pjUp_) pjUp_->setVisible(m.breakthrough);
    if (xxUp_) xxUp_->setVisible(m.breakthrough);
    if (action_) action_->setLabel(m.label);
    if (title_) title_->setText(m.title);
    std::vector<StarUpMaterials::Need> needs;
    // Items and counts are paired by index and the shorter list ends the loop: three items with
    // two counts give two needs.
    for (std::size_t n = 0; n < m.items.size() && n < m.counts.size(); ++n) needs.push_back({m.items[n], m.counts[n]});
    // Draws the needs and also answers whether the materials suffice; that answer alone switches
    // the button below.
    const bool enough = materials_.show(needs, userData, assetManager);
    if (action_) {
        action_->setEnabled(enough);
        action_->isShowFG(enough);
    }
    const std::int32_t atk = hero->ATK(), hp = hero->HP();
    const std::int32_t atkNext = hero->GetATK(0, 1, true), hpNext = hero->GetHP(0, 1, true);
    if (atk_) atk_->setText(std::to_string(atk) + "-->" + std::to_string(atkNext));
    if (hp_) hp_->setText(std::to_string(hp) + "-->" + std::to_string(hpNext));
    // Only a real rise shows the mark: 500 against 520 does, while 500 against 500 leaves the text
    // "500-->500" without one.
    if (atkUp_) atkUp_->setVisible(atkNext > atk);
    if (hpUp_) hpUp_->setVisible(hpNext > hp);
    if (name_) IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->HeroName()) : std::nullopt,
                                                      rec.dwClass, kNameColour, name_);
    marks_.show(rec.dwClass, quality);
}

void HeroAdvancedHighScreen::showMc(std::function<void()> onEnd) {
    // With nothing to play the callback runs at once, so the caller's next step is not lost.
    if (!mc_ || !hero) {
        if (onEnd) onEnd();
        return;
    }
    const auto& rec = *hero->sHeroInfoToClient;
    const Hero* row = hero->hero();
    const std::int32_t quality = row ? row->Qual() : 0;
    // Each frame of the clip is a sprite of its own: every one shows the result.
    for (int f = 0; f < mc_->totalFrames(); ++f) {
        auto* frame = dynamic_cast<KiroSprite*>(mc_->frameContent(f));
        // A frame without a "label" field is skipped whole, its portrait and stars included.
        if (!frame || !frame->optionalChild<rt::TextField>("label")) continue;
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->HeroName()) : std::nullopt,
                                               rec.dwClass, quality, frame->getTextField("label"));
        if (auto* loader = frame->getImageLoader<FendraImageLoader>("hero"); loader && row)
            IntegrateManager::load(*loader, IntegrateManager::getModel(row->Model()));
        if (auto* star = frame->optionalChild<rt::LayoutMovieClip>("star")) {
            // The stars play from "star1" up to the label of the hero's quality, so quality 4
            // stops at "star4". A missing label gives a negative frame, and then no stop is hooked
            // up.
            const int last = star->frameOfLabel("star" + std::to_string(quality));
            star->gotoAndPlay("star1");
            if (last >= 0)
                starFrames_ += star->onFrame().add([star, last](int frame) {
                    // The test is >= so that a step which jumps past the wanted frame still stops
                    // the stars.
                    if (frame >= last) star->stop();
                });
        }
    }
    // Stored before the clip starts, so that its completion finds the callback in place.
    onEnd_ = std::move(onEnd);
    mc_->gotoAndPlay("play");
}

}  // namespace game
