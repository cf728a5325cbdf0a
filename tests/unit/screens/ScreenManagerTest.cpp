#include "ScreenFixture.h"

#include <set>
#include <typeindex>

#include "game/components/KiroSprite.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "support/LogCapture.h"

#include "game/shell/ScreenRegistry.h"
#include "game/ui/Dialog/BaseDialog.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/model/csvData/Item.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "game/ui/Screen/BossListScreen/BossListScreen.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"
#include "game/ui/Screen/IndexScreen/IndexScreen.h"
#include "game/ui/Screen/ShopScreen/ShopScreen.h"
#include "game/ui/Screen/WorldBossScreen/WorldBossScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/ScreenNavigator.h"
#include "runtime/display/TextField.h"

using namespace game;

namespace {

const char* kSystemopen =
    "界面,开放等级,描述,开启图片资源,文字\r\nstring,int,string,string,string\r\n"
    "Screen,OpenCondition,Describe,Picture,Word\r\n"
    "WorldBossScreen_bxlz,30,首领一开放,open_a,首领一\r\n"
    "ShopScreen,1,商城开放,open_b,商城\r\n";
const char* kItem =
    "ITEMID,品质,名称,类型,类型值,SmallItemIcon,ItemIcon,TipsIcon,描述,出处类型,出处值\r\n"
    "int,int,string,int,int,string,string,string,string,string,string\r\n"
    "ItemID,Qual,Name,Type,TypeValues,SmallItemIcon,ItemIcon,TipsIcon,Describe,WhereType,WhereValues\r\n"
    "90001,1,银币,6,0,0,icon_90001,0,通用货币,0,0\r\n";

struct ScreenManagerTest : screentest::ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        table("Systemopen", kSystemopen);
        table("Item", kItem);
        for (auto& r : ScreenRegistry::rows()) uiFile(r.make()->uiname, "x.txt");
        // The exploration screen's group holds a file that does not read: its load fails.
        std::ofstream(app.path() / "bin-assets" / "Ui" / "ExploreScreen" / "broken.xml") << "<unclosed";
        start();
    }
    // A screen's mediator while it is on the stage.
    BaseScreenMediator* mediatorOf(BaseScreen* s) {
        return dynamic_cast<BaseScreenMediator*>(context->mediatorMap().mediatorAt(dynamic_cast<void*>(s)));
    }
};

TEST_F(ScreenManagerTest, RegistryHoldsSixtyOneScreensOnTwoNavigators) {
    const auto& rows = ScreenRegistry::rows();
    ASSERT_EQ(rows.size(), 61u);
    int menu = 0, rebuilt = 0;
    for (auto& r : rows) menu += r.nav == Nav::Menu, rebuilt += r.life == Life::Rebuilt;
    EXPECT_EQ(menu, 1);
    EXPECT_EQ(rebuilt, 6);
    EXPECT_TRUE(ui->allReady());
    EXPECT_EQ(ui->mainNavigator()->screenIds().size(), 1u);
    EXPECT_EQ(ui->navigator()->screenIds().size(), 60u);
    EXPECT_EQ(ui->uiSingletonDic.size(), 55u);
    // Background, content navigator, menu navigator, bottom to top.
    ASSERT_EQ(ui->numChildren(), 3);
    EXPECT_EQ(ui->getChildAt(1), ui->navigator());
    EXPECT_EQ(ui->getChildAt(2), ui->mainNavigator());
    EXPECT_EQ(ui->ChangeUI("NoSuchScreen"), nullptr);
    EXPECT_TRUE(toasts().empty());
}

// A screen not built yet is a placeholder of its own name and class, never a shared stand-in.
TEST_F(ScreenManagerTest, EveryRowBuildsAScreenOfAClassOfItsOwnNamedAsTheRow) {
    std::set<std::type_index> classes;
    for (auto& r : ScreenRegistry::rows()) {
        auto screen = r.make();
        EXPECT_EQ(screen->className, r.id);
        const BaseScreen& s = *screen;
        classes.insert(std::type_index(typeid(s)));
    }
    EXPECT_EQ(classes.size(), ScreenRegistry::rows().size());
}

// A view builds itself with one call: its group's library first, the main asset manager's
// next; a library neither has is one "Wrong" line and an empty sprite in the content.
TEST_F(ScreenManagerTest, BuildLayoutTakesTheGroupsLibraryElseTheMainOne) {
    const auto dir = app.path() / "bin-assets" / "Ui" / "HerosScreen";
    std::ofstream(dir / "kit.layout.json") << R"({"format": "layout", "version": 1, "fps": 24, "symbols": {
        "spr_probe": {"type": "sprite", "children": [{"name": "box", "type": "sprite", "symbol": "spr_box", "x": 0, "y": 0}]},
        "spr_box": {"type": "sprite", "children": [{"name": "t", "type": "text", "x": 0, "y": 0, "width": 100, "height": 30, "text": "own"}]}}})";
    auto* heros = ui->ChangeUI<HerosScreen>();
    loop.advance(300);
    ASSERT_TRUE(heros->isInitialized());
    testsupport::LogCapture logs;

    KiroSprite& own = heros->buildLayout("kit", "spr_probe");
    EXPECT_EQ(own.parent(), &heros->contain());
    ASSERT_NE(heros->find<rt::TextField>("box/t"), nullptr);
    EXPECT_EQ(heros->find<rt::TextField>("box/t")->text(), "own");
    EXPECT_EQ(heros->find<rt::TextField>("box"), nullptr);  // there, but of another type

    heros->buildLayout(FirstLoadLayout::kLibrary, "spr_Dialog");  // not in the group: the main one
    EXPECT_NE(heros->find<rt::TextField>("head"), nullptr);
    EXPECT_EQ(heros->find("box"), nullptr);  // paths start at the layout last built

    KiroSprite& none = heros->buildLayout("nowhere", "spr_probe");
    EXPECT_EQ(none.numChildren(), 0);
    EXPECT_EQ(none.parent(), &heros->contain());
    EXPECT_EQ(logs.count("Wrong"), 1u);
    EXPECT_TRUE(logs.contains("Wrong", "HerosScreen: layout library \"nowhere\""));
}

TEST_F(ScreenManagerTest, LevelGateUsesTheRoleSuffixRow) {
    avatarLevel(29);
    ASSERT_NE(ui->ChangeUI("IndexScreen"), nullptr);
    EXPECT_EQ(ui->ChangeUI("WorldBossScreen", true, "_bxlz"), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{"等级达到30级开放。   "});
    EXPECT_EQ(active()->className, "IndexScreen");
    // No plain "WorldBossScreen" row: the screen alone is not gated.
    EXPECT_NE(ui->ChangeUI<WorldBossScreen>(), nullptr);
    ui->ChangeUI("IndexScreen");
    user->AvatarInfo->dwPlayerLevel = 30;
    auto* boss = ui->ChangeUI<WorldBossScreen>(true, "_bxlz");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(active(), boss);
}

TEST_F(ScreenManagerTest, BackLinksFollowOverrideAndOnceRules) {
    std::vector<BaseScreen*> changed;
    conns += ui->changeUISignal.add([&](BaseScreen* s) { changed.push_back(s); });
    auto* a = ui->ChangeUI("HerosScreen");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->previousScreen, "");  // first change on an empty navigator
    auto* b = ui->ChangeUI("ShopScreen");
    EXPECT_EQ(b->previousScreen, "HerosScreen");
    EXPECT_EQ(changed, (std::vector<BaseScreen*>{a, b}));

    b->previousScreen = "MailScreen";
    ui->ChangeUI("IndexScreen");
    EXPECT_EQ(ui->ChangeUI("ShopScreen", false), b);
    EXPECT_EQ(b->previousScreen, "MailScreen");
    EXPECT_EQ(changed.size(), 3u);  // nothing raised for the change without override

    auto* c = ui->ChangeUI("PveScreen");
    c->ifOncePreviousScreen = true;  // after A -> C: keeps A
    ui->ChangeUI("IndexScreen");
    ui->ChangeUI("PveScreen");
    EXPECT_EQ(c->previousScreen, "ShopScreen");

    // The back action leads to the back link, or to IndexScreen without one.
    mediatorOf(c)->onClose();
    EXPECT_EQ(active()->className, "ShopScreen");
    a->previousScreen.clear();
    ui->ChangeUI("HerosScreen", false);
    mediatorOf(a)->onClose();
    EXPECT_EQ(active()->className, "IndexScreen");
}

TEST_F(ScreenManagerTest, KeptScreensStayRebuiltOnesAreNewAndDisposed) {
    auto* kept = ui->ChangeUI("HerosScreen");
    auto* picker = ui->ChangeUI("ChoosesScreen");
    ASSERT_NE(picker, nullptr);
    std::weak_ptr<rt::DisplayObject> weakPicker = picker->self();
    ui->ChangeUI("GongGaoScreen");
    EXPECT_TRUE(weakPicker.expired() || dynamic_cast<BaseScreen*>(weakPicker.lock().get())->isDisposed());
    EXPECT_NE(ui->ChangeUI("ChoosesScreen"), picker);
    EXPECT_EQ(ui->ChangeUI("HerosScreen"), kept);
    // The menu lives on its own navigator; a content change never touches it.
    auto* menu = ui->ChangeUI("MenuScreen");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ui->getMainActive(), menu);
    EXPECT_EQ(active(), kept);
}

TEST_F(ScreenManagerTest, ResetGoesBackToLoginAndRemovesEveryTween) {
    ui->ChangeUI("MenuScreen");
    ui->ChangeUI("IndexScreen");
    ui->setMainVisible(false);
    auto& tweens = context->injector().getInstance<rt::TweenManager>();
    bool ran = false;
    tweens.delayedCall("guide", 1, [&] { ran = true; });
    tweens.setTimeScale(0);
    ui->ShowMessage("A", UIManager::BASEMESSAGE);
    ui->ShowMessage("B", UIManager::BASEMESSAGE);  // queued behind A
    ui->reset();
    loop.advance(5000);
    EXPECT_FALSE(ran);
    EXPECT_EQ(tweens.timeScale(), 1);
    EXPECT_EQ(active()->className, "LoginScreen");
    EXPECT_EQ(ui->getMainActive(), nullptr);
    EXPECT_TRUE(ui->mainNavigator()->visible());
    // The chain stopped with the tweens; the queued text comes with the next request.
    EXPECT_EQ(ui->bassMessageCooke(), std::vector<std::string>{"B   "});
    ui->ShowMessage("C", UIManager::BASEMESSAGE);
    EXPECT_EQ(toasts().back(), "C   ");
    loop.advance(2100);
    EXPECT_EQ(toasts().back(), "B   ");
}

TEST_F(ScreenManagerTest, ToastChainShowsNewestFirstEveryTwoSeconds) {
    std::vector<std::pair<std::int64_t, std::string>> shown;
    auto seen = [&] {
        for (auto& t : toasts())
            if (std::none_of(shown.begin(), shown.end(), [&](auto& p) { return p.second == t; }))
                shown.emplace_back(loop.now(), t);
    };
    ui->ShowMessage("A", UIManager::BASEMESSAGE);
    ui->ShowMessage("B", UIManager::BASEMESSAGE);
    ui->ShowMessage("C", UIManager::BASEMESSAGE);
    ui->ShowMessage("C", UIManager::BASEMESSAGE);  // still queued: once
    seen();
    for (int i = 0; i < 70; ++i) {
        loop.advance(100);
        seen();
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], std::make_pair(std::int64_t(0), std::string("A   ")));
    EXPECT_EQ(shown[1].second, "C   ");
    EXPECT_NEAR(double(shown[1].first), 2000, 100);
    EXPECT_EQ(shown[2].second, "B   ");
    EXPECT_NEAR(double(shown[2].first), 4000, 100);
    EXPECT_TRUE(toasts().empty());  // each lasts 2 s and takes itself away
    EXPECT_FALSE(context->injector().getInstance<rt::TweenManager>().isActive(UIManager::kToastDelay));
    ui->ShowMessage("A", UIManager::BASEMESSAGE);  // shown before: can come again
    EXPECT_EQ(toasts(), std::vector<std::string>{"A   "});
}

TEST_F(ScreenManagerTest, AMessageOfUnknownKindShowsNothingAndSaysSo) {
    testsupport::LogCapture logs;
    EXPECT_EQ(ui->ShowMessage("VIP-2 开启自动熔炼", ""), nullptr);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(logs.contains("Wrong", "message of unknown kind \"\" not shown: VIP-2 开启自动熔炼"));
}

TEST_F(ScreenManagerTest, CheckConsumeAtExactlyEnoughAndOneShort) {
    auto* shop = ui->ChangeUI<ShopScreen>();
    auto* index = ui->ChangeUI("IndexScreen");
    auto* m = mediatorOf(index);
    ASSERT_NE(m, nullptr);
    user->AccountInfo = std::make_shared<SAccountInfoToClient>();
    user->AccountInfo->dwGold = 100;
    EXPECT_TRUE(m->checkConsume(1, 100));
    EXPECT_TRUE(popUps<BaseDialog>().empty());
    user->AccountInfo->dwGold = 99;
    EXPECT_FALSE(m->checkConsume(1, 100));
    auto dialogs = popUps<BaseDialog>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->headField()->text(), "钻石不足");
    EXPECT_EQ(dialogs[0]->containField()->text(), "主人，本次所需消耗100钻石，确定前往充值？");
    EXPECT_EQ(dialogs[0]->yesBtn()->label(), "确定");
    EXPECT_EQ(dialogs[0]->noBtn()->label(), "取消");
    dialogs[0]->yesBtn()->onTriggered().dispatch();
    EXPECT_EQ(active(), shop);  // its recharge tab is shown on the real layout (app tests)
    loop.advance(300);
    EXPECT_TRUE(popUps<BaseDialog>().empty());

    ui->ChangeUI("IndexScreen");  // a new mediator for the new show
    m = mediatorOf(index);
    EXPECT_FALSE(m->checkConsume(2, 1));  // no avatar yet: no coins
    auto prompt = popUps<PromptDialog>();
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0]->headField()->text(), "金币不足");
    EXPECT_FALSE(prompt[0]->noBtn()->visible());
    EXPECT_FLOAT_EQ(prompt[0]->yesBtn()->x(), prompt[0]->actualWidth() / 2);
    EXPECT_FALSE(m->checkConsume(3, 0));
    EXPECT_EQ(popUps<BaseDialog>().size(), 1u);
    EXPECT_FALSE(m->IsRightResCode(5));
    EXPECT_TRUE(m->IsRightResCode(0));
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(ScreenManagerTest, SharedGroupLoadsOnceAndOwnFolderOnlyForItsCreator) {
    uiFile("HerosScreen", "a.txt");
    uiFile("HeroLevelUpScreen", "own.txt");
    auto* heros = ui->ChangeUI<HerosScreen>();
    auto loading = popUps<LoadingScreen>();
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_TRUE(Config::isLoad());
    EXPECT_FALSE(heros->isInitialized());
    loop.advance(200);
    EXPECT_TRUE(heros->isInitialized());
    EXPECT_TRUE(popUps<LoadingScreen>().empty());
    EXPECT_FALSE(Config::isLoad());
    EXPECT_EQ(music, std::vector<std::string>{"HerosScreen"});
    EXPECT_NE(heros->localAsset->getByteArray("a"), nullptr);
    EXPECT_EQ(heros->localAsset->getByteArray("own"), nullptr);  // another screen's folder

    auto* levelUp = ui->ChangeUI<HeroLevelUpScreen>();
    EXPECT_TRUE(popUps<LoadingScreen>().empty());  // group there: no load
    EXPECT_EQ(levelUp->localAsset, heros->localAsset);
    loop.advance(99);
    EXPECT_FALSE(levelUp->isInitialized());
    loop.advance(1);
    EXPECT_TRUE(levelUp->isInitialized());
    EXPECT_FLOAT_EQ(levelUp->contain().y(), 0);
    EXPECT_EQ(LocalAssetManager::users("HerosScreen"), (std::vector<std::string>{"HerosScreen", "HeroLevelUpScreen"}));
}

// A tap's first answer is the loading pop-up on the screen: the group is read only after
// a frame has drawn the pop-up, so a long read never comes before it.
TEST_F(ScreenManagerTest, AGroupIsReadOnlyAfterItsLoadingPopUpWasDrawn) {
    uiFile("HerosScreen", "a.txt");
    auto* heros = ui->ChangeUI<HerosScreen>();
    ASSERT_EQ(popUps<LoadingScreen>().size(), 1u);
    int frames = 0;
    bool readByFirstFrame = false;
    rt::Connection drawn = loop.onRender([&] {
        if (frames++ == 0) readByFirstFrame = heros->localAsset->getByteArray("a") != nullptr;
    });
    loop.turn();
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(readByFirstFrame);
    loop.advance(200);
    EXPECT_NE(heros->localAsset->getByteArray("a"), nullptr);
    EXPECT_TRUE(heros->isInitialized());
}

// A group whose layout does not parse is damaged data, not a passing failure: no "try
// again" toast and no way back that would hide it.
TEST_F(ScreenManagerTest, ADamagedGroupEndsItsLoadWithoutTheRetryToastAndStays) {
    ui->ChangeUI("IndexScreen");
    loop.advance(200);
    int loadOvers = 0;
    conns += context->injector().getInstance<loadOverSignal>().add([&] { ++loadOvers; });
    auto* explore = ui->ChangeUI("ExploreScreen");
    ASSERT_EQ(popUps<LoadingScreen>().size(), 1u);
    loop.advance(200);
    EXPECT_EQ(toasts(), std::vector<std::string>{});
    EXPECT_EQ(active()->className, "ExploreScreen");
    EXPECT_FALSE(explore->isInitialized());
    EXPECT_TRUE(popUps<LoadingScreen>().empty());
    EXPECT_FALSE(Config::isLoad());
    EXPECT_EQ(loadOvers, 1);
}

TEST_F(ScreenManagerTest, PopScreensCachedOrNewAndTheDropList) {
    auto a = ui->ShowPopScreen<BossListScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    auto b = ui->ShowPopScreen<BossListScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    EXPECT_EQ(a, b);
    EXPECT_NE(ui->ShowPopScreen<BossListScreen>(PopUpInstance::New, PopUpMode::Modal), a);
    EXPECT_NE(a.get(), ui->uiSingletonDic["BossListScreen"].get());

    ui->ShowDropItem(90001, 2);
    ui->ShowDropItem(90001, 3);
    ui->ShowDropItem(12345, 1);  // no row: nothing added
    ASSERT_NE(ui->dropItemScreen, nullptr);
    ASSERT_EQ(ui->dropItemScreen->rows().size(), 1u);
    EXPECT_EQ(ui->dropItemScreen->rows()[0].item->ItemID(), 90001);
    EXPECT_EQ(ui->dropItemScreen->rows()[0].count, 5);
    EXPECT_EQ(effects, std::vector<std::string>{"getItem"});
    ui->closeDropItem();
    EXPECT_FALSE(ui->popUps().isPopUp(ui->dropItemScreen.get()));
    EXPECT_TRUE(ui->dropItemScreen->rows().empty());
    ui->ShowDropItem(90001, 1);
    EXPECT_TRUE(ui->popUps().isPopUp(ui->dropItemScreen.get()));
    EXPECT_EQ(ui->dropItemScreen->rows()[0].count, 1);
}

TEST_F(ScreenManagerTest, ScreenLeftDuringItsLoadIsNotBuiltUntilItsNextShow) {
    int loadOvers = 0;
    conns += context->injector().getInstance<loadOverSignal>().add([&] { ++loadOvers; });
    auto* heros = ui->ChangeUI("HerosScreen");
    ASSERT_EQ(popUps<LoadingScreen>().size(), 1u);
    ui->ChangeUI("MailScreen");  // leaves before its group is in; its mediator goes
    loop.advance(300);
    EXPECT_FALSE(heros->isInitialized());
    EXPECT_GE(loadOvers, 1);  // the game still hears that the load ended
    EXPECT_FALSE(Config::isLoad());
    ui->ChangeUI("HerosScreen");
    loop.advance(100);
    EXPECT_TRUE(heros->isInitialized());
}

TEST_F(ScreenManagerTest, DialogDisposedDuringItsFadeTakesItsCallbacksAlong) {
    int yes = 0;
    auto* d = dynamic_cast<BaseDialog*>(ui->ShowDialog(UIManager::YNDIALOG));
    d->yesFunction([&] { ++yes; });
    rt::Button* btn = d->yesBtn();
    auto keepButton = btn->self();
    loop.advance(300);
    d->MoveOut();
    loop.advance(2000);
    btn->onTriggered().dispatch();  // a press reaching a button of a disposed dialog
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(popUps<BaseDialog>().empty());
}

TEST_F(ScreenManagerTest, GroupWithoutFolderGoesOnWithoutLoading) {
    std::filesystem::remove_all(app.path() / "bin-assets" / "Ui" / "GuildScreen");
    auto* guild = ui->ChangeUI("GuildScreen");
    EXPECT_TRUE(popUps<LoadingScreen>().empty());
    loop.advance(100);
    EXPECT_TRUE(guild->isInitialized());
    EXPECT_EQ(active(), guild);
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(LocalAssetManager::hasLoaclAsset("GuildScreen"));
}

TEST_F(ScreenManagerTest, InitFunctionRunsOnceAfterInitOrAtOnce) {
    int first = 0, second = 0;
    auto* index = ui->ChangeUI("IndexScreen");
    index->setInitFunction([&] { ++first; });
    index->setInitFunction([&] { ++second; });
    loop.advance(200);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    index->setInitFunction([&] { ++first; });
    EXPECT_EQ(first, 1);
}

// A mediator that notes each hook it runs and whether its view was built by then.
struct HookProbe : BaseScreenMediatorOf<HerosScreen> {
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    static inline std::vector<std::string> hooks;
    void note(const char* hook) { hooks.push_back(std::string(hook) + (view().isInitialized() ? " built" : "")); }
    // The fixture's end takes the view down under a leaving mediator: it is not asked.
    void prepare() override { note("prepare"); }
    void subscribe() override { note("subscribe"); }
    void onInit() override {
        BaseScreenMediatorOf::onInit();
        note("onInit");
    }
    void onChangeUI() override { note("onChangeUI"); }
    void onLeave() override { hooks.push_back("onLeave"); }
};

TEST_F(ScreenManagerTest, MediatorHooksRunInOneOrderOnTheFirstShowAndOnLaterOnes) {
    context->mediatorMap().map<HerosScreen, HookProbe>();
    HookProbe::hooks.clear();
    auto* heros = ui->ChangeUI("HerosScreen");
    loop.advance(300);
    ASSERT_TRUE(heros->isInitialized());
    ui->ChangeUI("IndexScreen");
    loop.advance(100);
    ui->ChangeUI("HerosScreen");
    loop.advance(300);
    const std::vector<std::string> expected = {"prepare",         "subscribe",    "onInit built",
                                               "onChangeUI built", "onLeave",      "prepare built",
                                               "subscribe built",  "onInit built", "onChangeUI built"};
    // The screen's becoming the active one runs the change hook again after that.
    ASSERT_GE(HookProbe::hooks.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(HookProbe::hooks.begin(), HookProbe::hooks.begin() + expected.size()), expected);
    for (std::size_t i = expected.size(); i < HookProbe::hooks.size(); ++i)
        EXPECT_EQ(HookProbe::hooks[i], "onChangeUI built");
}

// A kept pop-up closes by leaving its parent: off the layer with its overlay, and whole
// for its next show.
TEST_F(ScreenManagerTest, AKeptPopUpClosesOffTheLayerAndComesBackWhole) {
    rt::DisplayObjectContainer& root = *ui->popUps().root();
    const int before = root.numChildren();
    auto record = ui->ShowPopScreen<RecordUpScreen>(PopUpInstance::Cached, PopUpMode::Modal);
    EXPECT_EQ(root.numChildren(), before + 2) << "the pop-up over its overlay";
    ASSERT_NE(record->closeButton(), nullptr);
    record->closeButton()->onTriggered().dispatch();
    EXPECT_FALSE(ui->popUps().isPopUp(record.get()));
    EXPECT_EQ(root.numChildren(), before);
    EXPECT_FALSE(record->isDisposed());

    EXPECT_EQ(ui->ShowPopScreen<RecordUpScreen>(PopUpInstance::Cached, PopUpMode::Modal), record);
    record->setDate(120, 90);
    ASSERT_NE(record->text("Award"), nullptr);
    EXPECT_EQ(record->text("Award")->text(), std::to_string(RecordUpScreen::award(120, 90)));
    record->closeButton()->onTriggered().dispatch();
    EXPECT_EQ(ui->popUps().numPopUps(), 0);
}

TEST_F(ScreenManagerTest, KeptScreenSignalsHaveNoListenersOffStage) {
    auto* heros = ui->ChangeUI("HerosScreen");
    EXPECT_GT(heros->closeSignal->numListeners(), 0u);
    ui->ChangeUI("IndexScreen");
    EXPECT_EQ(heros->closeSignal->numListeners(), 0u);
    EXPECT_EQ(heros->startLoadSignal->numListeners(), 0u);
    loop.advance(100);  // the removed mediator goes on a later turn
    ui->ChangeUI("HerosScreen");
    EXPECT_EQ(heros->closeSignal->numListeners(), 1u);
}

}  // namespace

#ifdef DEV_CONSOLE
#include "runtime/console/Console.h"

namespace {

// The console opens screens by the names of the screen family folders only.
TEST_F(ScreenManagerTest, ConsoleChangeUiByExplicitNames) {
    rt::Console console({}, rt::ConsoleOptions{false});
    console.install();
    auto& in = context->injector();
    auto second = std::make_shared<UIManager>(in);  // the command is added by the constructor
    EXPECT_TRUE(console.hasCommand("changeUI"));
    second.reset();
    EXPECT_TRUE(ui->changeUIByConsole("HerosScreen"));
    EXPECT_EQ(active()->className, "HerosScreen");
    EXPECT_FALSE(ui->changeUIByConsole("HeroAdvancedHighScreen"));  // lives in another family's folder
    EXPECT_FALSE(ui->changeUIByConsole("../HerosScreen"));
    EXPECT_EQ(active()->className, "HerosScreen");
    console.uninstall();
}

}  // namespace
#endif
