/*
 * Shows the line-up as six Droper positions and counts its fight value up. initialize() puts a
 * Droper in the place of each card sprite of the layout, and the callbacks set in the constructor
 * turn the drags and taps of these positions into signals. The positions share one drag_, so its
 * callbacks, layer and current source hold for the whole field. setHeroPos() refills the positions
 * and starts the count again.
 */
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"

#include <algorithm>
#include <string>

#include "game/components/FendraButton.h"
#include "game/components/KiroSprite.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr rt::Prop kCount = rt::customProp(1);
}

DoubtfulScreen::DoubtfulScreen() : BaseScreen(NAME) {
    changePos = creatSignal<std::int32_t, std::int32_t>();
    huanjiangSignal = creatSignal<std::int32_t>();
    dropTriggeredSignal = creatSignal<std::int32_t>();
    fjSignal = creatSignal<>();
    ifOncePreviousScreen = true;
    // Lets the tween in setHeroPos() write fighterNumTemp through the kCount property.
    bindTweenProperty(kCount, fighterNumTemp);
    drag_.targetAt = [this](rt::Point p) { return positionAt(p); };
    drag_.dropped = [this](Droper& from, Droper& to) {
        if (from.empty() && to.empty()) return;
        changePos->dispatch(from.Pos, to.Pos);
    };
    drag_.tapped = [this](Droper& d) {
        // A tap on an empty position that is still locked raises neither signal.
        if (!d.empty()) dropTriggeredSignal->dispatch(d.Pos);
        else if (d.couldPush) huanjiangSignal->dispatch(d.Pos);
    };
}

DoubtfulScreen::~DoubtfulScreen() = default;

void DoubtfulScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& main = buildLayout(kLayout, "spr_main");
    if (auto* back = find<FendraButton>("btn_fh")) setCloseBtn(*back);
    for (int i = 0; i < 4; ++i) onTap(find<FendraButton>("fj_" + std::to_string(i)), [this] { fjSignal->dispatch(); });
    for (int i = 0; i < kPositions; ++i) {
        auto* face = find<KiroSprite>("one_" + std::to_string(i));
        if (!face || !face->parent()) continue;
        auto* parent = face->parent();
        // The index is read before the removal, so the Droper enters at the depth the sprite had.
        // The pointer kept from removeChild() holds the sprite until the Droper owns it.
        const int at = parent->getChildIndex(face);
        auto owned = std::dynamic_pointer_cast<KiroSprite>(parent->removeChild(face));
        dropers_[std::size_t(i)] = std::make_shared<Droper>(owned, drag_);
        dropers_[std::size_t(i)]->Pos = i;
        parent->addChildAt(dropers_[std::size_t(i)], at);
    }
    // The dragged card goes over every position.
    drag_.layer = &main;
}

Droper* DoubtfulScreen::positionAt(rt::Point global) const {
    for (const auto& d : dropers_) {
        // A position whose sprite was missing from the layout has no Droper, so its slot stays
        // null and is skipped.
        if (!d || !d->face()) continue;
        const rt::Point p = d->globalToLocal(global);
        if (d->face()->getBounds(d.get()).contains(p)) return d.get();
    }
    return nullptr;
}

void DoubtfulScreen::setHeroPos(const std::vector<std::shared_ptr<HeroFightInfo>>& heroes) {
    // The number of heroes picks the level for the next place: two heroes read entry 2. The index
    // stops at the last entry for a longer list, and levelOpen must hold at least one entry, since
    // size() - 1 would wrap around on none.
    const std::size_t n = std::min(heroes.size(), UserData::levelOpen.size() - 1);
    const std::int32_t level = UserData::levelOpen[n];
    const std::int32_t playerLevel = userData && userData->AvatarInfo ? userData->AvatarInfo->dwPlayerLevel : 0;
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    fighterNum = 0;
    for (int i = 0; i < kPositions; ++i) {
        // If two heroes carry the same dwPos, the later one in the list is shown and counted. A
        // hero whose dwPos is outside 0 to 5 is neither shown nor added to the fight value.
        std::shared_ptr<HeroFightInfo> shown;
        for (const auto& h : heroes)
            if (h && h->sHeroInfoToClient->dwPos == i) shown = h;
        if (shown) {
            fighterNum += shown->FightValue();
        } else {
            shown = HeroFightInfo::creatTempEmpty(csv, userData);
            shown->sHeroInfoToClient->dwPos = i;
        }
        if (auto& d = dropers_[std::size_t(i)]) d->setHero(shown, level, playerLevel);
    }
    auto* label = find<rt::TextField>("label_fight");
    fighterNumTemp = 0;
    if (label) label->setText("0");
    if (auto* t = tweens()) {
        // A refill may come while the last count still runs, and both would write fighterNumTemp.
        t->cancel(*this);
        life().to(*t, *this, 1.0, {{kCount, double(fighterNum)}}, rt::TweenOptions().onUpdate([this, label] {
            // The cast cuts off the fraction, so 1234.7 reads 1234 on the way up.
            if (label) label->setText(std::to_string(std::int32_t(fighterNumTemp)));
        }));
    } else if (label) {
        // Without a tween manager the total appears at once.
        label->setText(std::to_string(fighterNum));
    }
}

}  // namespace game
