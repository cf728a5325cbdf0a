/*
 * Shows one piece being strengthened and plays the effects of the levels it gains. setLevelUpEquip
 * draws the name and card, which stay the same while levelling, and ends in update(0); update
 * redraws the cost, level and stats, and for a gain starts the bursts and the growing label. Taps
 * only raise signals, and the caller comes back with update once levels are gained. initialize has
 * to run before update, since it creates the gain label that update uses without a check.
 */
#include "game/ui/Screen/EquipLevelUpScreen/EquipLevelUpScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/components/QorpaPDParticleSystem.h"
#include "game/ground/Config.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Item.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "runtime/display/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kGainBox = 88;
constexpr int kGainSize = 70;
constexpr double kGainSeconds = 1;
constexpr float kCardScale = 2;
}  // namespace

EquipLevelUpScreen::EquipLevelUpScreen() : BaseScreen(NAME, kGroup) {
    autoSiganl = creatSignal<>();
    levelupSiganl = creatSignal<>();
}

EquipLevelUpScreen::~EquipLevelUpScreen() = default;

void EquipLevelUpScreen::initialize() {
    BaseScreen::initialize();
    auto& root = buildLayout(kLayout, "spr_equipLevelUpScreen");
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    onTap(find<FendraButton>("Btn_levelUp"), [this] { levelupSiganl->dispatch(); });
    onTap(find<FendraButton>("Btn_auto"), [this] { autoSiganl->dispatch(); });
    pd_ = find<QorpaPDParticleSystem>("pd");
    // Kept stopped from the start; the bursts in update are what start it.
    if (pd_ && pd_->pd) pd_->pd->stop(true);
    gain_ = std::make_shared<rt::TextField>(kGainBox, kGainBox, "", Config::fontName, kGainSize, kGainColour);
    gain_->setHAlign(rt::HAlign::Center);
    gain_->setVAlign(rt::VAlign::Center);
    // With the pivot at 44 of 88 on both axes the label grows from its middle, and the position
    // set below places that middle.
    gain_->setPivotX(kGainBox / 2);
    gain_->setPivotY(kGainBox / 2);
    gain_->setTouchable(false);
    if (auto* wh = find<rt::Image>("icon_wh")) {
        // Centres the label across the icon and puts its middle on the icon's top edge.
        gain_->setX(wh->x() + wh->width() / 2);
        gain_->setY(wh->y());
    }
    // At scale 0 the label is in the display list but can't be seen until update grows it.
    gain_->setScaleX(0);
    gain_->setScaleY(0);
    root.addChild(gain_);
}

void EquipLevelUpScreen::setLevelUpEquip(std::shared_ptr<EquipmentFightInfo> piece) {
    equip = std::move(piece);
    // The row is required because the name falls back on it when there is no item, and stats reads
    // the piece's type from it.
    if (!equip || !equip->hasRow() || !equip->sEquipmentInfoToClient) return;
    const Item* item = equip->item();
    IntegrateManager::GetClassQualItemName(item ? item->Name() : equip->equipment()->EquipmentName(),
                                           equip->sEquipmentInfoToClient->dwClass, 8, find<rt::TextField>("equipname"));
    if (auto* holder = find<KiroSprite>("equipContain")) {
        holder->removeChildren();
        if (item)
            if (auto card = IntegrateManager::getCard(*item)) {
                // Measured in the card's own space, so the scale isn't included and has to be
                // multiplied in below. A card 100 wide gets x = -100 and, drawn 200 wide, sits
                // centred on the holder.
                const auto b = card->getBounds(card.get());
                card->setScaleX(kCardScale);
                card->setScaleY(kCardScale);
                card->setX(-b.width * kCardScale / 2);
                card->setY(-b.height * kCardScale / 2);
                holder->addChild(card);
            }
    }
    // Zero levels draws the numbers without bursts or gain label.
    update(0);
}

void EquipLevelUpScreen::update(std::int32_t levels) {
    if (!equip || !equip->hasRow() || !equip->sEquipmentInfoToClient) return;
    equip->update();
    const std::int32_t cost = equip->getLevelUpEquipMoney();
    if (auto* t = find<rt::TextField>("label_money")) t->setText(std::to_string(cost));
    // Missing user data counts as too few coins, so the button is disabled then too. Having
    // exactly the cost is enough: 500 coins pay for 500.
    const bool short_ = !userData || !userData->AvatarInfo || userData->AvatarInfo->dwMoney < cost;
    if (auto* yb = find<rt::Image>("icon_yb")) yb->setColor(short_ ? kShortTint : kNoTint);
    if (auto* up = find<FendraButton>("Btn_levelUp")) up->setEnabled(!short_);
    if (auto* t = find<rt::TextField>("Level")) t->setText(std::to_string(equip->sEquipmentInfoToClient->dwLevel));
    stats();

    rt::TweenManager* t = tweens();
    // One burst for each level, end to end: 3 levels start at 0, 0.3 and 0.6 seconds and each runs
    // for 0.3. Without a tween manager there are none.
    for (std::int32_t i = 0; t && i < levels; ++i)
        life().delayedCall(*t, "equipLevelUp", i * kBurstSeconds, [this] {
            ++bursts_;
            if (pd_ && pd_->pd) pd_->pd->start(kBurstSeconds);
        });
    // Hides what an earlier gain left on screen and lets the new growth start from nothing; with
    // no levels gained the label simply stays hidden.
    gain_->setScaleX(0);
    gain_->setScaleY(0);
    if (levels != 0 && t) {
        gain_->setText("+" + std::to_string(levels));
        // Shown for this session: it shrinks away at the end of its growth, or with the session.
        auto gone = sessionLife().putUp([g = gain_.get()] {
            g->setScaleX(0);
            g->setScaleY(0);
        });
        life().to(*t, *gain_, kGainSeconds, {{rt::Prop::ScaleX, 2}, {rt::Prop::ScaleY, 2}},
                  rt::TweenOptions().onComplete(gone));
    }
}

// The current value of the main stats against the value one refining class more.
void EquipLevelUpScreen::stats() {
    auto* s1 = find<FendraImageLoader>("shux_1");
    auto* s2 = find<FendraImageLoader>("shux_2");
    auto* l1 = find<rt::TextField>("label_sx1");
    auto* l2 = find<rt::TextField>("label_sx2");
    // A value of 120 that would become 150 reads "120/150".
    auto pair = [this](std::int32_t stat) {
        return std::to_string(equip->getValue(stat)) + "/" + std::to_string(equip->getAddValue(stat, 0, 1, true));
    };
    auto back = [this](FendraImageLoader* loader, const char* texture) {
        if (!loader) return;
        loader->setVisible(true);
        if (localAsset) loader->setSource(localAsset->getTexture(texture));
    };
    // Types 1 and 2 are also the number of the one stat they show, so the second pair is hidden
    // and emptied. Type 3 shows stat 1 in the first pair and stat 2 in the second. The row is read
    // without a check, which update has already made.
    switch (equip->equipment()->EquipmentType()) {
        case 1:
        case 2: {
            const std::int32_t stat = equip->equipment()->EquipmentType();
            back(s1, stat == 1 ? "img_gjBg" : "img_smBg");
            if (l1) l1->setText(pair(stat));
            if (s2) s2->setVisible(false);
            if (l2) l2->setText("");
            break;
        }
        case 3:
            back(s1, "img_gjBg");
            if (l1) l1->setText(pair(1));
            back(s2, "img_smBg");
            if (l2) l2->setText(pair(2));
            break;
        // Another type leaves the elements as they were.
        default:
            break;
    }
}

}  // namespace game
