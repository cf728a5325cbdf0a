/*
 * Previews and plays a hero's level-up from the heroes chosen as food. Setting a hero empties the
 * feed array and draws the card. After that each change, whether a manual pick, an automatic pick
 * or a finished level-up, goes through the same redraw, which recomputes experience, levels gained
 * and stats from the store. The shared feed array is edited in place, because the picker and the
 * request use the same object. The level-up animation locks touch and ends by emptying the array
 * and redrawing, which unlocks it again.
 */
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"

#include <algorithm>

#include "game/components/FendraButton.h"
#include "game/components/FendraProgressBar.h"
#include "game/components/KiroSprite.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/HeroLevelup.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
// Names are shown in the neutral colour here, whatever the quality.
constexpr std::int32_t kNameColour = 8;
}  // namespace

// Both signals exist from construction on, so they can be subscribed to before the layout is
// built.
HeroLevelUpScreen::HeroLevelUpScreen() : BaseScreen(NAME, kGroup) {
    addHeroSignal = creatSignal<>();
    levelUpSiganl = creatSignal<>();
    ifOncePreviousScreen = true;
}

HeroLevelUpScreen::~HeroLevelUpScreen() = default;

void HeroLevelUpScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_heroLevelUpScreen");
    exp_ = find<FendraProgressBar>("exp");
    // The bar works in fractions from 0 to 1. A tween on Prop::Value writes barValue_, and moveBar
    // copies that to the control on each update.
    if (exp_) {
        exp_->setMinimum(0);
        exp_->setMaximum(1);
        exp_->bindTweenProperty(rt::Prop::Value, barValue_);
        exp_->setValue(0);
    }
    labelExp_ = find<rt::TextField>("label_exp");
    labelNextExp_ = find<rt::TextField>("label_nextexp");
    heroName_ = find<rt::TextField>("heroname");
    tLv_ = find<rt::TextField>("t_lv");
    tAtk_ = find<rt::TextField>("t_atk");
    tHp_ = find<rt::TextField>("t_hp");
    lvUp_ = find("lv_up");
    lvUp2_ = find("lv_up2");
    hpUp_ = find("hp_up");
    atkUp_ = find("ATK_up");
    holder_ = find<KiroSprite>("heroBigImage");
    showMarks(false, false, false);
    // Both vectors get an entry for each index even when a name is not found, so index i stays the
    // same feed place in slots_, slotBursts_ and addheros.
    for (std::size_t i = 0; i < kFeedSlots; ++i) {
        slots_.push_back(find<FendraButton>("hero_" + std::to_string(i)));
        onTap(slots_.back(), [this] { addHeroSignal->dispatch(); });
        slotBursts_.push_back(find<QorpaPDParticleSystem>("pd" + std::to_string(i)));
    }
    burst_ = find<QorpaPDParticleSystem>("pd");
    // The bursts start out stopped; pdStart sets them going.
    for (auto* p : slotBursts_)
        if (p && p->pd) p->pd->stop(true);
    if (burst_ && burst_->pd) burst_->pd->stop(true);
    onTap(find<FendraButton>("Btn_auto"), [this] { autoAdd(); });
    onTap(find<FendraButton>("Btn_levelUp"), [this] { levelUpSiganl->dispatch(); });
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
}

FendraButton* HeroLevelUpScreen::slot(std::size_t i) const { return i < slots_.size() ? slots_[i] : nullptr; }

// Switching heroes drops the earlier feed choice, which was made for another hero. The array is
// cleared rather than replaced, so whoever holds the shared pointer sees the change. A null hero
// is accepted: the card goes away and the redraw shows empty slots.
void HeroLevelUpScreen::setLevelUpHero(std::shared_ptr<HeroFightInfo> h) {
    hero = std::move(h);
    addheros->clear();
    const Hero* row = hero ? hero->hero() : nullptr;
    const auto& rec = hero ? *hero->sHeroInfoToClient : SHeroInfoToClient();
    if (heroName_)
        IntegrateManager::GetClassQualItemName(row ? std::optional<std::string_view>(row->HeroName()) : std::nullopt,
                                               rec.dwClass, kNameColour, heroName_);
    if (holder_) {
        holder_->removeChildren();
        // With no hero row the size stays 0, which puts the target of the bursts at the holder's
        // own origin.
        cardW_ = cardH_ = 0;
        if (row) {
            auto card = IntegrateManager::getHeroCard(*row, rec.dwLevel, rec.dwClass);
            card->setScale(kCardScale);
            holder_->addChild(card);
            // Measured after scaling and in the holder's coordinates, so that pdStart can halve
            // the size to find the middle of the card.
            const rt::Rectangle b = card->getBounds(holder_);
            cardW_ = b.width, cardH_ = b.height;
        }
    }
    updateHeros();
}

// The experience table is looked up by level and by the hero's quality, so two heroes of one level
// can need different amounts.
const HeroLevelup* HeroLevelUpScreen::levelRow(std::int32_t level) const {
    const Hero* row = hero ? hero->hero() : nullptr;
    return row ? IntegrateManager::getHeroLevelExp(level, row->Qual()) : nullptr;
}

std::vector<std::shared_ptr<HeroFightInfo>> HeroLevelUpScreen::candidates() const {
    std::vector<std::shared_ptr<HeroFightInfo>> out;
    if (!userData) return out;
    // The hero being raised is left out by position, so it can't be offered as its own food.
    const std::int32_t own = hero ? hero->sHeroInfoToClient->dwPos : -1;
    for (auto& h : userData->getNotActiveHero())
        if (h->sHeroInfoToClient->dwPos != own) out.push_back(h);
    return out;
}

// Touch is restored before the early returns, so a redraw after pdStart unlocks the screen even if
// there is nothing to draw.
void HeroLevelUpScreen::updateHeros() {
    setTouchable(true);
    if (!isInitialized()) return;
    if (!hero || !userData) {
        for (auto* s : slots_)
            if (s)
                if (auto* icon = dynamic_cast<rt::DisplayObjectContainer*>(s->currentIcon())) {
                    icon->removeChildren();
                    icon->addChild(layoutSprite(kLayout, "spr_tianjia"));
                }
        return;
    }
    const auto& rec = *hero->sHeroInfoToClient;
    // A fed position that lost its hero (eaten, moved) is no food any more.
    std::erase_if(*addheros, [this](std::int32_t pos) { return !userData->getHeroFromPos(pos); });
    // The bar shows only the hero's stored experience, not what the food would add: 30 of 120
    // needed gives 0.25. The food counts in the labels and the level preview.
    const HeroLevelup* now = levelRow(rec.dwLevel);
    // Without a row for this level the bar is full and nothing is needed.
    moveBar(now && now->ExpReq() > 0 ? double(rec.dwExp) / now->ExpReq() : 1.0, kBarSeconds);
    if (labelNextExp_) labelNextExp_->setText(std::to_string(now ? now->ExpReq() : 0));
    // The total starts from the experience already held. Each fed hero then adds the ExpPro of its
    // own level and quality.
    totalExp = rec.dwExp;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto* icon = slots_[i] ? dynamic_cast<rt::DisplayObjectContainer*>(slots_[i]->currentIcon()) : nullptr;
        if (icon) icon->removeChildren();
        // Slots past the end of the feed array get no hero and fall through to the empty symbol.
        std::shared_ptr<HeroFightInfo> fed = i < addheros->size() ? userData->getHeroFromPos((*addheros)[i]) : nullptr;
        if (fed) {
            const auto& f = *fed->sHeroInfoToClient;
            if (icon) icon->addChild(IntegrateManager::getIcon(fed->hero(), 0, 0, 0));
            if (const Hero* r = fed->hero())
                if (const HeroLevelup* e = IntegrateManager::getHeroLevelExp(f.dwLevel, r->Qual())) totalExp += e->ExpPro();
        } else if (icon) {
            icon->addChild(layoutSprite(kLayout, "spr_tianjia"));
        }
    }
    if (labelExp_) labelExp_->setText(std::to_string(totalExp));
    std::int32_t k = 0;
    // Spends the total level by level until a requirement can't be met or the table has no further
    // row. With 260 points and requirements of 100, 150 and 200, left goes 160, 10, -190, so k is
    // 2.
    for (std::int64_t left = totalExp;;) {
        const HeroLevelup* r = levelRow(rec.dwLevel + k);
        if (!r) break;
        left -= r->ExpReq();
        if (left < 0) break;
        ++k;
    }
    const std::int32_t playerLevel = userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    // The player's level is the ceiling. A level 3 hero with k = 4 under a level 5 player is cut
    // to 2, and a hero already above the player gets 0 rather than a negative gain. Without
    // AvatarInfo the ceiling is 0, so no gain is shown.
    if (rec.dwLevel + k >= playerLevel) k = std::max(0, playerLevel - rec.dwLevel);
    levelsGained = k;
    const std::int32_t atk = hero->ATK(), hp = hero->HP();
    const std::int32_t atkNext = hero->GetATK(k, 0, true), hpNext = hero->GetHP(k, 0, true);
    if (tLv_) tLv_->setText(std::to_string(rec.dwLevel) + "-->" + std::to_string(rec.dwLevel + k));
    if (tAtk_) tAtk_->setText(std::to_string(atk) + "-->" + std::to_string(atkNext));
    if (tHp_) tHp_->setText(std::to_string(hp) + "-->" + std::to_string(hpNext));
    // Each mark follows its own figure, so a level gained without more attack shows the level
    // marks alone.
    showMarks(k > 0, atkNext > atk, hpNext > hp);
}

void HeroLevelUpScreen::showMarks(bool level, bool atk, bool hp) {
    if (lvUp_) lvUp_->setVisible(level);
    if (lvUp2_) lvUp2_->setVisible(level);
    if (atkUp_) atkUp_->setVisible(atk);
    if (hpUp_) hpUp_->setVisible(hp);
}

// Works out the experience missing up to the player's level, then takes low-quality heroes in
// store order until it is covered, the slots are full or the candidates run out. It does not look
// for the best fit, so the last hero taken may overshoot.
void HeroLevelUpScreen::autoAdd() {
    if (!hero || !userData) return;
    const auto& rec = *hero->sHeroInfoToClient;
    const std::int32_t playerLevel = userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    if (rec.dwLevel >= playerLevel) {
        toast(kAtPlayerLevelText);
        return;
    }
    // Experience already held counts against the need. A level 3 hero with 20 points under a level
    // 5 player, with requirements of 100 and 150, needs 230.
    std::int64_t need = -std::int64_t(rec.dwExp);
    for (std::int32_t lv = rec.dwLevel; lv < playerLevel; ++lv)
        if (const HeroLevelup* r = levelRow(lv)) need += r->ExpReq();
    // Starts afresh, so a manual selection is replaced, not topped up.
    addheros->clear();
    notActiveHeros = candidates();
    // The need is looked at after each hero: one is taken even when nothing is needed.
    for (const auto& h : notActiveHeros) {
        if (addheros->size() >= kFeedSlots) break;
        const Hero* r = h->hero();
        // Heroes of higher quality are never picked automatically; they can only be fed by hand.
        if (!r || (r->Qual() != 1 && r->Qual() != 2)) continue;
        addheros->push_back(h->sHeroInfoToClient->dwPos);
        if (const HeroLevelup* e = IntegrateManager::getHeroLevelExp(h->sHeroInfoToClient->dwLevel, r->Qual()))
            need -= e->ExpPro();
        // Stopping here keeps heroes from being eaten beyond the player's level limit.
        if (need <= 0) break;
    }
    if (addheros->empty()) toast(kNoFoodText);
    updateHeros();
}

// Runs the bar to a fraction and then calls done. Without a tween manager or a duration it jumps
// there and calls done at once. Without a bar it returns and done is not called, so nothing
// essential may depend on it.
void HeroLevelUpScreen::moveBar(double to, double seconds, std::function<void()> done) {
    if (!exp_) return;
    rt::TweenManager* t = tweens();
    if (!t || seconds <= 0) {
        barValue_ = to;
        exp_->setValue(float(to));
        if (done) done();
        return;
    }
    rt::TweenOptions o;
    o.transition("linear");
    o.onUpdate([bar = exp_, v = &barValue_] { bar->setValue(float(*v)); });
    if (done) o.onComplete(std::move(done));
    life().to(*t, *exp_, seconds, {{rt::Prop::Value, to}}, std::move(o));
}

// Must run while addheros still holds the eaten heroes, since its size decides how many slots
// burst. Touch stays off until finish, so the selection can't be changed during the animation.
void HeroLevelUpScreen::pdStart(std::int32_t levels) {
    setTouchable(false);
    rt::TweenManager* t = tweens();
    for (std::size_t i = 0; i < addheros->size() && i < slotBursts_.size(); ++i) {
        QorpaPDParticleSystem* p = slotBursts_[i];
        if (!p || !p->pd || !holder_) continue;
        rt::ParticleSystem& pd = *p->pd;
        // Each emitter starts at its own origin, over its slot, and is then tweened to the middle
        // of the card.
        pd.setEmitterX(0);
        pd.setEmitterY(0);
        pd.start(kBurstSeconds);
        // The holder's place plus half the card, as the particles' parent sees it.
        const rt::Point inHolder{cardW_ / 2, cardH_ / 2};
        const rt::Point centre = pd.globalToLocal(holder_->localToGlobal(inHolder));
        if (t) life().to(*t, pd, kBurstSeconds, {{rt::ParticleSystem::kEmitterX, centre.x}, {rt::ParticleSystem::kEmitterY, centre.y}});
    }
    // The order matters: clearing first makes the redraw show empty slots and a total without the
    // eaten heroes.
    auto finish = [this] {
        addheros->clear();
        updateHeros();
    };
    // With no level gained there are no fills to wait for, so the redraw comes at once.
    if (levels <= 0 || !t) {
        finish();
        return;
    }
    // One fill is scheduled every kBarSeconds. For three levels they start at 0, 0.3 and 0.6
    // seconds, and finish runs at 0.9.
    for (std::int32_t j = 0; j < levels; ++j)
        life().delayedCall(*t, "heroLevelUp", j * kBarSeconds, [this] {
            if (burst_ && burst_->pd) burst_->pd->start(kLevelBurstSeconds);
            // Each fill ends by dropping the bar to empty, so that the next level fills from 0.
            // The final redraw then moves it to the hero's real fraction.
            moveBar(1, kBarSeconds, [this] {
                barValue_ = 0;
                if (exp_) exp_->setValue(0);
            });
        });
    life().delayedCall(*t, "heroLevelUp", levels * kBarSeconds, finish);
}

void HeroLevelUpScreen::toast(const std::string& text) {
    if (UIManager* ui = screens()) ui->ShowMessage(text, UIManager::BASEMESSAGE);
}

}  // namespace game
