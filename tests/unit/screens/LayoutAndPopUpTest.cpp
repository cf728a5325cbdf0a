/*
 * Shows screens, dialogs, messages and pop-ups through the UI manager and checks their geometry,
 * texts, callbacks and removal. StageOf sets up a stage of a given size, and its three aliases
 * cover a taller, a wider and a design-sized stage. A test opens something through ui, advances
 * the loop so that its motion can play, and then asks which pop-ups are still on the layer.
 * Buttons are pressed by dispatching their triggered signal.
 */
#include "ScreenFixture.h"

#include "game/shell/ScreenRegistry.h"
#include "game/network/packets/classes/SAvatarInfoToClient.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/ListMessage.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/List.h"
#include "runtime/controls/ListLayout.h"
#include "runtime/controls/TextInput.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"

using namespace game;

namespace {

// W and H are the stage size in pixels. The height reaches the base fixture through stageHeight(),
// the width through the global set in SetUp().
template <int W, int H>
struct StageOf : screentest::ScreenFixture {
    double stageHeight() const override { return H; }
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set after the base set-up and before start(), so the interface starts with the test's
        // width.
        KelConstant::StageWidth = W;
        // Makes a screen of each registered kind just to read its uiname, and gives that name a
        // file so that its assets can be found.
        for (auto& r : ScreenRegistry::rows()) uiFile(r.make()->uiname, "x.txt");
        start();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        // Both sizes are globals that outlive the fixture. Without this, a test after WideStage
        // would begin with a width of 800.
        KelConstant::StageWidth = 720;
        KelConstant::StageHeight = 1280;
    }
    BaseScreen* shown(const std::string& id) {
        auto* s = ui->ChangeUI(id);
        // Gives the screen change 300 ms to play before a test measures anything.
        loop.advance(300);
        return s;
    }
    static std::shared_ptr<rt::Quad> quad(float y, float h) {
        auto q = std::make_shared<rt::Quad>(100, h);
        q->setY(y);
        return q;
    }
    // Measured against the stage, not the parent, so the shifts of the containers in between are
    // included.
    static float stageY(rt::DisplayObject& o) { return o.getBounds(nullptr).y; }
};
using TallStage = StageOf<720, 1440>;
using WideStage = StageOf<800, 1280>;
using DesignStage = StageOf<720, 1280>;

TEST_F(TallStage, NormalLayoutKeepsTheTopAndMovesTheBottomDown) {
    auto* s = shown("HerosScreen");
    // 1440 - 1280 = 160 extra. The container is centred by half of it, 80, so keeping a child at
    // the top takes -80 inside it and reaching the bottom another +80.
    ASSERT_DOUBLE_EQ(s->_autoHeight, 160);
    EXPECT_FLOAT_EQ(s->contain().y(), 80);
    auto box = std::make_shared<rt::Sprite>();
    // The design's middle line is 640. The quads cover 100 to 200, 1000 to 1100 and 600 to 700, so
    // one lies above it, one below and one across.
    auto top = quad(100, 100), bottom = quad(1000, 100), middle = quad(600, 100);
    box->addChild(top), box->addChild(bottom), box->addChild(middle);
    s->addContainChild(box, BaseScreen::LAYOUT_NORMAL);
    EXPECT_FLOAT_EQ(stageY(*top), 100);
    EXPECT_FLOAT_EQ(stageY(*bottom), 1000 + 160);
    EXPECT_FLOAT_EQ(stageY(*middle), 600 + 80);  // across the middle: stays, centred with the container
}

TEST_F(TallStage, AllTopLayoutKeepsDesignPositionsAndStretchesVerticalLists) {
    auto* s = shown("IndexScreen");
    auto box = std::make_shared<rt::Sprite>();
    auto vertical = std::make_shared<rt::List>();
    vertical->setLayout(std::make_shared<rt::VerticalLayout>());
    // Only the vertical list takes up the extra height: 800 + 160 = 960, with its top still at
    // 200. The horizontal one keeps its 100.
    vertical->setSize(600, 800);
    vertical->setY(200);
    auto horizontal = std::make_shared<rt::List>();
    horizontal->setLayout(std::make_shared<rt::HorizontalLayout>());
    horizontal->setSize(600, 100);
    horizontal->setY(1100);
    box->addChild(vertical), box->addChild(horizontal);
    s->addContainChild(box, BaseScreen::LAYOUT_ALLTOP);
    EXPECT_FLOAT_EQ(stageY(*vertical), 200);
    EXPECT_FLOAT_EQ(vertical->actualHeight(), 960);
    EXPECT_FLOAT_EQ(stageY(*horizontal), 1100);
    EXPECT_FLOAT_EQ(horizontal->actualHeight(), 100);
}

TEST_F(WideStage, ContentStretchesAcrossAndNothingMovesDown) {
    auto* s = shown("HerosScreen");
    EXPECT_DOUBLE_EQ(s->_autoHeight, 0);
    auto box = std::make_shared<rt::Sprite>();
    auto q = quad(1000, 100);
    box->addChild(q);
    s->addContainChild(box, BaseScreen::LAYOUT_NORMAL);
    // A second child must not scale the container again; 800 / 720 applied twice would be about
    // 1.23 instead of 1.11.
    s->addContainChild(quad(0, 10));  // the stretch happens once
    EXPECT_FLOAT_EQ(s->contain().scaleX(), 800.f / 720.f);
    EXPECT_FLOAT_EQ(stageY(*q), 1000);
}

TEST_F(DesignStage, DialogsByKey) {
    EXPECT_EQ(ui->ShowDialog("nodialog"), nullptr);
    // "pdialog": one centred button; yes runs and closes; no never runs.
    int yes = 0, no = 0;
    auto* p = dynamic_cast<PromptDialog*>(ui->ShowDialog(UIManager::PDIALOG));
    ASSERT_NE(p, nullptr);
    p->yesFunction([&] { ++yes; });
    p->noFunction([&] { ++no; });
    EXPECT_FALSE(p->noBtn()->visible());
    EXPECT_FALSE(p->noBtn()->isEnabled());
    EXPECT_FLOAT_EQ(p->alpha(), 0);
    loop.advance(1100);
    EXPECT_FLOAT_EQ(p->alpha(), 1);
    // Taken before the press, because p must not be used once the dialog has gone.
    std::weak_ptr<rt::DisplayObject> weak = p->self();
    p->yesBtn()->onTriggered().dispatch();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(weak.expired());  // used once: off the layer and gone

    // Relabelled buttons keep their labels.
    auto* yn = dynamic_cast<YesOrNoDialog*>(ui->ShowDialog(UIManager::YNDIALOG, true));
    yn->yesBtn()->setLabel("前往");
    // Time for the dialog's own opening to run, which must not put a default label back.
    loop.advance(100);
    EXPECT_EQ(yn->yesBtn()->label(), "前往");
    yn->noBtn()->onTriggered().dispatch();
    EXPECT_TRUE(popUps<BaseDialog>().empty());

    // "textintdialog": yes only with a callback and a text.
    auto* t = dynamic_cast<TextIntDialog*>(ui->ShowDialog(UIManager::TEXTINTDIALOG));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->input(), nullptr);
    t->setMaxChars(16);
    EXPECT_EQ(t->input()->maxChars(), 16);
    std::string got;
    t->yesTextFunction([&](const std::string& s) { got = s; });
    // The callback is set but the input is empty, so the press neither calls it nor closes the
    // dialog.
    t->yesBtn()->onTriggered().dispatch();
    EXPECT_EQ(popUps<TextIntDialog>().size(), 1u);  // empty input: stays
    t->input()->setText("CODE123");
    t->yesBtn()->onTriggered().dispatch();
    EXPECT_EQ(got, "CODE123");
    EXPECT_TRUE(popUps<TextIntDialog>().empty());

    auto* f = dynamic_cast<FastFightDialog*>(ui->ShowDialog(UIManager::FASTFIGHTDIALOG));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->titleField()->text(), "快速战斗战报");
    f->setheadText(2);
    EXPECT_EQ(f->titleField()->text(), "离线战斗战报");
    f->headText("x");
    // 7 has no title of its own, so the text chosen by 2 stays.
    f->setheadText(7);
    EXPECT_EQ(f->titleField()->text(), "离线战斗战报");
    // Here the button does not exist at all, unlike the prompt's, which exists but is hidden and
    // disabled. Code shared by dialogs has to check the pointer.
    EXPECT_EQ(f->noBtn(), nullptr);
}

TEST_F(DesignStage, WaitingMessagesStayUntilMovedOut) {
    auto* m = dynamic_cast<ModalMessage*>(ui->ShowMessage("通讯中。", UIManager::MODALMESSAGE));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), "通讯中。   ");
    // Ten seconds pass to show that the message has no time limit; only MoveOut() takes it away,
    // and at once.
    loop.advance(10000);
    EXPECT_EQ(popUps<ModalMessage>().size(), 1u);
    m->MoveOut();
    EXPECT_TRUE(popUps<ModalMessage>().empty());
    EXPECT_EQ(ui->ShowMessage("x", "other"), nullptr);
    // The request helper's interface on the manager.
    auto h = ui->showModalMessage("通讯中。");
    auto b = ui->showBlocker();
    EXPECT_EQ(ui->popUps().numPopUps(), 2);
    ui->moveOutModalMessage(h);
    ui->removeBlocker(b);
    // Removing the same blocker twice must do no harm, so a caller need not track whether it
    // already has.
    ui->removeBlocker(b);
    EXPECT_EQ(ui->popUps().numPopUps(), 0);
}

TEST_F(DesignStage, MuListMessageTiming) {
    for (int i = 0; i < 3; ++i)
        ui->messageTxts.emplace_back(0u, 1.0, std::make_shared<rt::Quad>(200, 40), ListMessageData::MU);
    ui->ShowListMessage();
    auto lines = popUps<ListMessage>();
    ASSERT_EQ(lines.size(), 3u);
    // Centred: (720 - 200) / 2 = 260.
    EXPECT_FLOAT_EQ(lines[0]->x(), 260);
    loop.advance(740);
    EXPECT_FLOAT_EQ(lines[1]->alpha(), 0);
    loop.advance(40);
    EXPECT_GT(lines[1]->alpha(), 0);  // the second starts 0.75 s after the call
    // The steps are written as differences from the call: 740 + 40 = 780, and this one brings the
    // total to 1740, just before the first line leaves.
    loop.advance(1740 - 780);
    EXPECT_FLOAT_EQ(lines[0]->alpha(), 1);
    loop.advance(40);
    EXPECT_LT(lines[0]->alpha(), 1);  // the first leaves 1.75 s after the call
    loop.advance(2000);
    EXPECT_TRUE(popUps<ListMessage>().empty());
    // With nothing queued, ShowListMessage() adds no pop-up.
    ui->messageTxts.clear();
    ui->ShowListMessage();
    EXPECT_TRUE(popUps<ListMessage>().empty());
}

TEST_F(DesignStage, NormalListLineRestsThenFliesUp) {
    ui->messageTxts.emplace_back(0u, 1.0, std::make_shared<rt::Quad>(200, 40), ListMessageData::NORMAL);
    // An entry with an unknown motion is left out and does not hold up the valid one, so one line
    // is shown.
    ui->messageTxts.emplace_back(0u, 1.0, std::make_shared<rt::Quad>(200, 40), "spin");  // no such motion
    ui->ShowListMessage();
    ASSERT_EQ(popUps<ListMessage>().size(), 1u);
    auto* line = popUps<ListMessage>().at(0);
    // Starts below the bottom edge, rests at mid-height 640 from 200 ms until at least 990, and is
    // gone by 1140.
    EXPECT_FLOAT_EQ(line->y(), 1280 + 20);
    loop.advance(200);
    EXPECT_FLOAT_EQ(line->y(), 640);
    loop.advance(790);
    EXPECT_FLOAT_EQ(line->y(), 640);
    loop.advance(150);
    EXPECT_TRUE(popUps<ListMessage>().empty());
}

TEST_F(DesignStage, LevelUpClosesOnceByButtonOrDelay) {
    SAvatarInfoToClient avatar;
    avatar.dwPlayerLevel = 12;
    avatar.dwDescoverySurplus = 30;
    // The first round lets the delay close the screen, the second presses the button and then
    // waits past the delay, which must not report a second close.
    for (bool byButton : {false, true}) {
        auto up = ui->ShowPopScreen<LevelUpScreen>(PopUpInstance::New, PopUpMode::Modal,
                                                   &rt::PopUpManager::defaultNoAlphaOverlayFactory);
        EXPECT_FALSE(up->okButton()->isEnabled());
        int closes = 0;
        conns += up->closeSignal->add([&] { ++closes; });
        // Takes the old level and count; the new ones come from avatar, giving 11->12 and 25->30.
        // Only now does the button become usable.
        up->setData(11, 25, avatar);
        EXPECT_EQ(up->levelText()->text(), "11->12");
        EXPECT_EQ(up->countText()->text(), "25->30");
        EXPECT_TRUE(up->okButton()->isEnabled());
        if (byButton) up->okButton()->onTriggered().dispatch();
        // The automatic close comes between 2900 and 3100 ms, so at this point only a pressed
        // button has closed anything.
        loop.advance(2900);
        EXPECT_EQ(closes, byButton ? 1 : 0);
        loop.advance(200);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(popUps<LevelUpScreen>().empty());
    }
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "LevelUpScreen"), 2);
}

TEST_F(DesignStage, LoadingScreenErrorRunsTheCallerFirstAndNeverCompletes) {
    auto group = std::make_unique<GameAssetManager>(loop);
    group->enqueue(app.path() / "missing");
    uiFile("Good", "a.txt");
    group->enqueue(app.path() / "bin-assets" / "Ui" / "Good");
    std::vector<std::string> order;
    auto loading = ui->ShowPopScreen<LoadingScreen>(PopUpInstance::New, PopUpMode::Modal);
    std::weak_ptr<rt::DisplayObject> weak = loading;
    // The callback records whether the screen is still on the layer, which proves that the caller
    // hears of the error before the screen is removed.
    loading->startLoading(group.get(), [&] { order.push_back("complete"); }, [&] {
        order.push_back(std::string("error, on layer ") + (ui->popUps().isPopUp(weak.lock().get()) ? "yes" : "no"));
    });
    EXPECT_TRUE(Config::isLoad());
    // Gives up the test's own reference, so weak can expire as soon as the screen is taken off.
    loading.reset();
    loop.advance(500);
    // Comparing the whole list shows that the error came once and that completion never ran,
    // although the group also held a good entry.
    EXPECT_EQ(order, std::vector<std::string>{"error, on layer yes"});
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(Config::isLoad());
    EXPECT_EQ(group->loadErrorSignal.numListeners(), 0u);

    // A load that ends well removes its error listeners too.
    auto ok = std::make_unique<GameAssetManager>(loop);
    ok->enqueue(app.path() / "bin-assets" / "Ui" / "Good");
    auto second = ui->ShowPopScreen<LoadingScreen>(PopUpInstance::New, PopUpMode::Modal);
    second->startLoading(ok.get(), [&] { order.push_back("complete"); }, [&] { order.push_back("error"); });
    // Two listeners are attached while loading; the check for 0 below shows that success removes
    // both.
    EXPECT_EQ(ok->loadErrorSignal.numListeners(), 2u);
    second.reset();
    loop.advance(500);
    EXPECT_EQ(order.back(), "complete");
    EXPECT_EQ(ok->loadErrorSignal.numListeners(), 0u);
}

}  // namespace
