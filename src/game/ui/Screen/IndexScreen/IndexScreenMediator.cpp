/*
 * Connects the home screen to the player's data and to the other screens. On each show onInit
 * binds the badges if they are not there yet, refills the carousel from the line-up and calls
 * refresh, which also runs on each data update and rewrites the fight value and the award
 * highlights. A tapped button goes by name through onButton to a screen, a message, the sound
 * question or a channel's user centre, while a tapped hero opens the line-up at its position.
 */
#include "game/ui/Screen/IndexScreen/IndexScreenMediator.h"

#include "game/command/system/UpdateDataSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/ShowSprite.h"
#include "game/ground/Config.h"
#include "game/manager/AudioManager.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/manager/VipManager.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/share/ChannelSdks.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/PPSDK.h"
#include "game/ground/Config.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"
#include "game/ui/Screen/BagListScreen/BagListScreen.h"
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "game/ui/Screen/EquipListScreen/EquipListScreen.h"
#include "game/ui/Screen/EquipSmeltScreen/EquipSmeltScreen.h"
#include "game/ui/Screen/GuildScreen/GuildScreen.h"
#include "game/ui/Screen/HandBookScreen/HandBookScreen.h"
#include "game/ui/Screen/HappyShopScreen/HappyShopScreen.h"
#include "game/ui/Screen/HerosListScreen/HerosListScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreen.h"
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreen.h"
#include "game/ui/Screen/MailScreen/MailScreen.h"
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreen.h"
#include "game/ui/Screen/SongShouBanScreen/SongShouBanScreen.h"
#include "game/ui/Screen/TreasureListScreen/TreasureListScreen.h"
#include "game/ui/other/TurntableList.h"
#include "runtime/context/Injector.h"
#include "runtime/display/TextField.h"

namespace game {

void IndexScreenMediator::subscribe() {
    on(view().btnSignal, &IndexScreenMediator::onButton);
    on(view().heroSignal, &IndexScreenMediator::onHero);
    // The signal is optional: where the injector has none, the values change only on a show. An
    // update runs refresh() alone, so the carousel keeps its heroes until the next show.
    if (auto* update = injector_.tryGetInstance<UpdateDataSignal>()) on(*update, [this] { refresh(); });
}

void IndexScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    IndexScreen& v = view();
    bindBadges();
    if (!v.turntableList) return;
    // The same carousel is filled on every show, so without this clear the heroes of the last show
    // would stay beside the new ones.
    v.turntableList->clear();
    v.activeHero = userData ? userData->getActiveHero() : UserData::HeroViews{};
    for (const auto& hero : v.activeHero) v.turntableList->add(hero);
    refresh();
}

void IndexScreenMediator::bindBadges() {
    IndexScreen& v = view();
    // A badge on Btn_mail stands for the whole set being bound, so later shows return here instead
    // of binding again. Before the screen is built button() gives null and nothing is bound.
    if (!userData || v.button("Btn_mail") == nullptr || v.button("Btn_mail")->badge()) return;
    // The callbacks are handed over to outlast this call, so they capture the user data, the money
    // button and the VIP manager but never this mediator. Those objects must live as long as the
    // callbacks can run.
    UserData* user = userData;
    auto bind = [&v](const char* name, const char* kind, IntegrateManager::CountCallback callback) {
        if (FendraButton* b = v.button(name)) IntegrateManager::buttonShowCount(*b, std::move(callback), kind);
    };
    bind("Btn_liaotian", ShowSprite::CHAT, [](ShowSprite&) {});
    bind("Btn_mail", ShowSprite::MAIL, [](ShowSprite&) {});
    // A bag that received something while the player was away shows the new look once; a
    // full one the full look.
    auto bag = [user](bool UserData::*have, bool (*full)(const UserData&)) {
        return [user, have, full](ShowSprite& badge) {
            // The flag is cleared as it is used, so the next call no longer sees it. The full test
            // comes second and wins: with both conditions true the badge ends on setMstate(true).
            if (user->*have) {
                user->*have = false;
                badge.setMstate(false);
            }
            if (full(*user)) badge.setMstate(true);
        };
    };
    bind("Btn_hero", ShowSprite::HERO,
                bag(&UserData::haveHero, [](const UserData& u) { return u.ifHeroFull(); }));
    bind("Btn_equip", ShowSprite::EQUIP,
                bag(&UserData::haveEquipment, [](const UserData& u) { return u.ifEquipmentFull(); }));
    bind("Btn_bag", ShowSprite::ITEM,
                bag(&UserData::haveItem, [](const UserData& u) { return u.ifItemFull(); }));
    bind("Btn_treasure", ShowSprite::TREATURE,
                bag(&UserData::haveTreasure, [](const UserData& u) { return u.ifTreasureFull(); }));
    FendraButton* money = v.button("Btn_Money");
    const VipManager* vip = injector_.tryGetInstance<VipManager>();
    // The badge argument is ignored here; the callback serves to light the button itself. With a
    // Lucky() of 5 and 3 already used, 2 remain and it is lit; at 5 used it goes dark, as it does
    // without a VIP row.
    bind("Btn_Money", ShowSprite::AVATAR, [user, money, vip](ShowSprite&) {
        const Vip* row = vip ? vip->getVip() : nullptr;
        const std::int32_t used = user->AvatarInfo ? user->AvatarInfo->dwAddMoneyActive : 0;
        if (money) money->setActive(row && row->Lucky() - used > 0);
    });
}

// Bit i of dwUpgradeActive marks row i as claimed, and the first row without its bit decides
// alone. A mask of 3 skips rows 0 and 1 and tests row 2: if that asks for level 30, level 29 gives
// false and level 30 true. With every row claimed the result is false.
bool IndexScreenMediator::levelGiftReady(const UserData& user) {
    const CsvManager* csv = user.tables();
    const auto* rows = csv ? csv->getTargetArr<Upgrade>() : nullptr;
    if (!rows || !user.AvatarInfo) return false;
    const auto claimed = std::uint32_t(user.AvatarInfo->dwUpgradeActive);
    // The i >= 32 test must come first, because shifting a 32-bit value by 32 or more is
    // undefined. A row beyond the mask therefore counts as unclaimed.
    for (std::size_t i = 0; i < rows->size(); ++i)
        if (i >= 32 || (claimed & (1u << i)) == 0) return user.AvatarInfo->dwPlayerLevel >= (*rows)[i].Lv();
    return false;
}

void IndexScreenMediator::refresh() {
    IndexScreen& v = view();
    // A data update can arrive while the screen is not built, hence the check. If only AvatarInfo
    // is missing, the fight value is still written and the highlights keep their last state.
    if (!v.isInitialized() || !userData) return;
    if (v.Label_fight) v.Label_fight->setText(std::to_string(userData->getAllFight()));
    const auto& a = userData->AvatarInfo;
    if (!a) return;
    // The limit is inclusive: from level 2 on, a dwLoginSign of 10000000 still lights the button
    // and 10000001 does not.
    if (auto* b = v.button("Btn_loginAward")) b->setActive(a->dwLoginSign <= kLoginSignLimit && a->dwPlayerLevel >= 2);
    if (auto* b = v.button("Btn_salary")) b->setActive(a->dwLoginRewardState == 0);
    if (auto* b = v.button("Btn_Level")) b->setActive(levelGiftReady(*userData));
}

void IndexScreenMediator::onHero(const std::shared_ptr<HeroFightInfo>& hero) {
    if (!hero) return;
    // The position is read before the change of screen, and the init function captures only this
    // number and the new screen, so it needs neither the hero nor this mediator later.
    const std::int32_t slot = hero->sHeroInfoToClient->dwPos;
    if (auto* heroes = uiManager.ChangeUI<HerosScreen>()) heroes->setInitFunction([heroes, slot] { heroes->scrollToPos(slot); });
}

void IndexScreenMediator::onButton(const std::string& name) {
    // Names are compared exactly, case included: "btn_gh" and "btn_rl" begin in lower case, unlike
    // the others. A name without a branch does nothing.
    if (name == "Btn_hero") uiManager.ChangeUI<HerosListScreen>();
    else if (name == "Btn_equip") uiManager.ChangeUI<EquipListScreen>();
    else if (name == "Btn_treasure") uiManager.ChangeUI<TreasureListScreen>();
    else if (name == "Btn_bag") uiManager.ChangeUI<BagListScreen>();
    else if (name == "Btn_handbook") uiManager.ChangeUI<HandBookScreen>();
    else if (name == "Btn_loginAward") uiManager.ChangeUI<LoginAwardScreen>();
    else if (name == "Btn_salary") uiManager.ChangeUI<SalaryAwardScreen>();
    else if (name == "Btn_Level") uiManager.ChangeUI<LevelAwardScreen>();
    else if (name == "Btn_mail") uiManager.ChangeUI<MailScreen>();
    else if (name == "Btn_liaotian") uiManager.ChangeUI<ChatScreen>();
    else if (name == "btn_gh") uiManager.ChangeUI<GuildScreen>();
    else if (name == "Btn_shouban") uiManager.ChangeUI<SongShouBanScreen>();
    else if (name == "Btn_Money") {
        // ChangeUI may give null, so the result is checked first. The sub-screen is chosen in the
        // init function, which leaves the moment to the opened screen instead of acting on it
        // right here.
        if (auto* active = uiManager.ChangeUI<ActiveScreen>())
            active->setInitFunction([active] { active->gotoScreen("ZhaocaiScreen"); });
    } else if (name == "Btn_shouchong") {
        if (auto* active = uiManager.ChangeUI<ActiveScreen>())
            active->setInitFunction([active] { active->gotoScreenByOperaitonID(1002); });
    } else if (name == "Btn_smsd") {
        if (auto* shop = uiManager.ChangeUI<HappyShopScreen>())
            shop->setInitFunction([shop] { shop->selectShopTab(1); });
    } else if (name == "btn_rl") {
        if (auto* smelt = uiManager.ChangeUI<EquipSmeltScreen>()) smelt->previousScreen = IndexScreen::NAME;
    } else if (name == "Btn_gam") {
        uiManager.ShowMessage(kNotOpenText, UIManager::BASEMESSAGE);
    } else if (name == "Btn_shezhi") {
        askSound();
    } else if (name == "Btn_ky" || name == "Btn_pp" || name == "Btn_cv") {
        openUserCentre(name);
    }
}

// The store channel's own user centre; each button shows only on its platform.
void IndexScreenMediator::openUserCentre(const std::string& name) {
    auto* sdks = injector_.tryGetInstance<ChannelSdks>();
    if (!sdks) return;
    // onButton passes only three names, so the last else stands for "Btn_cv"; a further channel
    // needs its own branch before it.
    if (name == "Btn_ky") sdks->ky().KuaiyongsetUp();
    else if (name == "Btn_pp") sdks->pp().showCenter();
    else sdks->corvane().showUserView();
}

// Showing the question changes nothing; only an answer writes the setting. setSound is static so
// that both answers can run with the injector alone.
void IndexScreenMediator::askSound() {
    IBaseDialog* d = uiManager.ShowDialog(UIManager::YNDIALOG, DialogLabels::onOff());
    if (!d) return;
    d->headText("设置");
    d->containText("是否开启声音提示?");
    // The dialog may outlive this mediator: it reaches the sound through the context.
    rt::Injector* in = &injector_;
    d->yesFunction([in] { setSound(*in, true); });
    d->noFunction([in] { setSound(*in, false); });
}

void IndexScreenMediator::setSound(rt::Injector& in, bool on) {
    // Giving the answer already in force returns here and leaves the volumes untouched.
    if (Config::isPlaySound() == on) return;
    // The setting is stored before the audio manager is looked up, so the choice holds even where
    // none is registered.
    Config::isPlaySound() = on;
    if (auto* audio = in.tryGetInstance<AudioManager>()) {
        audio->setVolumeMusic(on ? 1 : 0);
        audio->setVolumeSound(on ? 0.7 : 0);
    }
}

}  // namespace game
