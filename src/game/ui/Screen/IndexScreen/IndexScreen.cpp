/*
 * Builds the home screen from its layout and turns taps into two signals, one carrying a button's
 * name and one a carousel hero. The constructor creates both signals, so they exist before the
 * layout does; initialize then builds the layout, puts the carousel into "empty" and collects the
 * buttons that button() searches. What a tap leads to is left to the listeners.
 */
#include "game/ui/Screen/IndexScreen/IndexScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/KiroSprite.h"
#include "game/ground/Config.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/share/Qudao.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/display/TextField.h"

namespace game {

IndexScreen::IndexScreen() : BaseScreen(NAME) {
    btnSignal = creatSignal<std::string>();
    heroSignal = creatSignal<std::shared_ptr<HeroFightInfo>>();
}

IndexScreen::~IndexScreen() = default;

rt::DisplayObjectPtr IndexScreen::heroCard(const HeroFightInfo& hero) const {
    // The home layout's own card, not the common hero card: that one is the hero's model
    // picture inside an image loader (none in the development tree), so a tap would land
    // on the loader's picture, no direct child of the card, and pick no hero.
    auto card = layoutSprite(kLayout, "spr_turnCard");
    if (!card) return nullptr;
    // A hero without table data gets an empty name, and a level of 0 or less leaves the level
    // label blank instead of "Lv: 0".
    if (auto* name = card->getTextField("label_name")) name->setText(hero.hero() ? std::string(hero.HeroName()) : "");
    if (auto* lv = card->getTextField("label_lv"))
        lv->setText(hero.sHeroInfoToClient->dwLevel > 0 ? "Lv: " + std::to_string(hero.sHeroInfoToClient->dwLevel) : "");
    return card;
}

void IndexScreen::initialize() {
    BaseScreen::initialize();
    KiroSprite& content = buildLayout(kLayout, "spr_index");
    turntableList = std::make_shared<TurntableList>(
        assetManager, tweens(), [this](const HeroFightInfo& h) { return heroCard(h); }, kTurnWidth, kTurnHeight);
    turntableList->setX(kTurnX);
    // Two thirds of _autoHeight are added to the base position: a value of 90 gives 370 + 60 =
    // 430.
    turntableList->setY(kTurnY + float(_autoHeight / 1.5));
    listeners() += turntableList->touchSignal.add([this](TurntableList::Hero hero) { heroSignal->dispatch(hero); });
    if (auto* empty = find<KiroSprite>("empty")) empty->addChild(turntableList);
    Label_fight = find<rt::TextField>("label_fight");
    auto wire = [this](KiroSprite& parent) {
        parent.forEach<FendraButton>([this](FendraButton& b) {
            buttons_.push_back(&b);
            const std::string name = b.name();
            onTap(&b, [this, name] { btnSignal->dispatch(name); });
        });
    };
    // Both parents fill the same buttons_ list, the content first, so button() would return the
    // content's button if a name stood in both.
    wire(content);
    if (auto* huodong = find<KiroSprite>("huodong")) wire(*huodong);
    const std::pair<const char*, const char*> channels[] = {{"Btn_ky", "ckuaiyong"}, {"Btn_pp", "cpp"}, {"Btn_cv", "dodazavaz"}};
    // The three platform names differ, so at most one of these buttons stays visible, and on
    // another platform all three are hidden.
    for (auto& [name, platform] : channels)
        if (auto* b = button(name)) b->setVisible(Config::usePlatformName() == platform);
    if (auto* b = button("Btn_shouchong")) b->setVisible(Qudao::ifShouChong(Config::Channal()));
    if (auto* b = button("Btn_shouban")) b->setVisible(Qudao::ifShouBanDuiHuan(Config::Channal()));
}


FendraButton* IndexScreen::button(const std::string& name) const {
    for (FendraButton* b : buttons_)
        if (b->name() == name) return b;
    return nullptr;
}

}  // namespace game
