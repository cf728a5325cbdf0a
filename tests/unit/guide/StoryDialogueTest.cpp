/*
 * Plays StoryDialogue from a small story table on a view built by hand, and checks texts,
 * portraits, pop-ups and the tween time scale. Opening a dialogue stops tween time, each tap on
 * the view moves to the row with the next id, and a missing row ends the dialogue and brings the
 * old scale back. All dialogues of a test share one StoryShowing, which lets a later one act on
 * the view of an earlier one. The root must be on the stage and set on the pop-up manager before
 * the first start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/command/system/StoryDialogue.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/model/networkData/UserData.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

using game::StoryDialogue;

namespace {

// A view with the four named parts "spr_story" has: portraits at x 0 and x 520.
std::shared_ptr<game::KiroSprite> storyView() {
    // The dialogue and the helpers below find the parts by name, so the names are fixed. The right
    // portrait ends at 520 + 200 = 720, the width of the stage.
    auto v = std::make_shared<game::KiroSprite>("spr_story");
    auto add = [&](std::shared_ptr<rt::DisplayObject> o, const char* name, float x) {
        o->setName(name);
        o->setX(x);
        v->addChild(o);
    };
    auto speaker = std::make_shared<game::FendraImageLoader>();
    speaker->setSize(200, 300);
    add(speaker, "Speaker", 0);
    auto listener = std::make_shared<game::FendraImageLoader>();
    listener->setSize(200, 300);
    add(listener, "Listener", 520);
    add(std::make_shared<rt::TextField>(120, 30), "Head", 0);
    add(std::make_shared<rt::TextField>(600, 90), "Message", 0);
    return v;
}

class StoryDialogueTest : public ::testing::Test {
protected:
    // The ids run from 100101 to 100103 without a gap, since a dialogue goes on by adding one.
    // Speaker 1 means the right portrait talks and 0 the left. MapID joins a kind and a number, as
    // in "startfight_7".
    void SetUp() override {
        csv.analysisCsv("Story",
                        "c\r\nt\r\nID,Left,Right,Speaker,Head,Message,MapID\r\n"
                        "100101,model_nan,model_nan,1,长老,醒醒。,startfight_7\r\n"
                        "100102,model_nan,model_elder,0,玩家,这是哪里？,0\r\n"
                        "100103,model_nan,model_elder,1,长老,青岚。,0\r\n");
        stage->addChild(root);
        popUps.setRoot(root);
        user.AvatarInfo = std::make_shared<game::SAvatarInfoToClient>();
        user.AvatarInfo->szPlayerName = "阿青";
        user.AvatarInfo->dwHeadPic = 0;
        // Not 1, so that restoring the scale can be told apart from setting it to the normal
        // speed.
        tweens.setTimeScale(0.5);
    }
    StoryDialogue::Links links() {
        StoryDialogue::Links l;
        l.csv = &csv;
        l.tweens = &tweens;
        l.popUps = &popUps;
        l.user = &user;
        l.showing = &showing;
        l.makeView = [] { return storyView(); };
        // Notes which portrait got which model, in call order, instead of loading a picture.
        l.showModel = [this](game::FendraImageLoader& loader, const std::string& model) {
            models.push_back(loader.name() + "=" + model);
        };
        l.ended = [this] { ++ended; };
        return l;
    }
    // Earlier dialogues stay alive in the vector. The reference returned stays valid when the
    // vector grows, because the vector holds pointers to them.
    StoryDialogue& start(const std::string& kind, std::int32_t id) {
        dialogues.push_back(std::make_unique<StoryDialogue>(links(), [] {}));
        dialogues.back()->start(kind, id);
        return *dialogues.back();
    }
    // Takes the bounds in stage coordinates, as touches are given in those, and taps 10 points
    // inside the corner. The dialogue must have a view.
    void tapView(StoryDialogue& d) {
        auto b = d.view()->getBounds(stage.get());
        stage->processTouch(0, rt::TouchPhase::Began, b.x + 10, b.y + 10);
        stage->processTouch(0, rt::TouchPhase::Ended, b.x + 10, b.y + 10);
    }
    std::string text(StoryDialogue& d, const char* name) { return d.view()->getTextField(name)->text(); }
    std::uint32_t tint(StoryDialogue& d, const char* name) { return d.view()->getImageLoader(name)->color(); }

    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
    rt::PopUpManager popUps;
    game::CsvManager csv;
    game::UserData user;
    game::StoryShowing showing;
    std::vector<std::unique_ptr<StoryDialogue>> dialogues;
    std::vector<std::string> models;
    int ended = 0;
};

}  // namespace

TEST_F(StoryDialogueTest, PlaysConsecutiveLinesWithTimeStoppedAndRestoresIt) {
    auto& d = start("id", 100101);
    ASSERT_NE(d.view(), nullptr);
    EXPECT_EQ(popUps.allPop().size(), 1u);
    EXPECT_EQ(tweens.timeScale(), 0);
    // Line one: the right one speaks; head picture 0 turns the left "model_nan" only.
    EXPECT_EQ(text(d, "Head"), "长老");
    EXPECT_EQ(models, (std::vector<std::string>{"Speaker=model_nv", "Listener=model_nan"}));
    EXPECT_EQ(tint(d, "Speaker"), StoryDialogue::kDimmed);
    EXPECT_EQ(tint(d, "Listener"), 0xFFFFFFu);
    auto* head = d.view()->getTextField("Head");
    // When the right one speaks, the name ends where the right portrait begins: a field 120 wide
    // would stand at x 400.
    EXPECT_FLOAT_EQ(head->x(), 520 - head->width());

    tapView(d);  // line two: the player speaks from the left
    // The row has a placeholder in Head for the player, and the avatar's name is shown in its
    // place.
    EXPECT_EQ(text(d, "Head"), "阿青");
    EXPECT_EQ(text(d, "Message"), "这是哪里？");
    EXPECT_EQ(tint(d, "Speaker"), 0xFFFFFFu);
    EXPECT_EQ(tint(d, "Listener"), StoryDialogue::kDimmed);
    EXPECT_FLOAT_EQ(head->x(), 0);

    tapView(d);
    EXPECT_EQ(ended, 0);
    tapView(d);  // no row 100104: the dialogue ends
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(popUps.allPop().empty());
    EXPECT_EQ(tweens.timeScale(), 0.5);
}

TEST_F(StoryDialogueTest, OpenedByMapKeyOrNotAtAll) {
    struct Case {
        const char* kind;
        std::int32_t id;
        bool shows;
    };
    // The first case finds row 100101 by the key "startfight_7". The others fail for lack of such
    // a key, of such an id, and of a known kind, and must leave time running.
    for (const Case c : {Case{"startfight", 7, true}, Case{"endfight", 7, false}, Case{"id", 99, false},
                         Case{"other", 100101, false}}) {
        SCOPED_TRACE(c.kind);
        auto& d = start(c.kind, c.id);
        EXPECT_EQ(d.view() != nullptr, c.shows);
        EXPECT_EQ(tweens.timeScale(), c.shows ? 0 : 0.5);
        // The dialogue shown was not played to its end, so the view, the scale and the shared
        // record are put back by hand before the next case.
        popUps.removeAllPopUp();
        tweens.setTimeScale(0.5);
        showing = {};
    }
    EXPECT_EQ(ended, 0);
}

TEST_F(StoryDialogueTest, DelRemovesTheViewAndNothingElse) {
    start("Del", 0);  // nothing showing: nothing happens
    auto& d = start("id", 100101);
    // The request comes from a new dialogue object, which reaches the open view through the shared
    // record. Time stays stopped and the first dialogue keeps its line.
    start("Del", 0);
    EXPECT_TRUE(popUps.allPop().empty());
    EXPECT_EQ(tweens.timeScale(), 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(d.line(), 100101);
}

TEST_F(StoryDialogueTest, ADialogueOverAnotherRestoresTheFirstScale) {
    start("id", 100101);
    // Time is already stopped when this one opens. If it took the current scale as the one to
    // restore, tweens would stay at 0 after the end.
    auto& second = start("id", 100102);
    EXPECT_EQ(popUps.allPop().size(), 1u);
    tapView(second);
    // From 100102 the first tap shows 100103 and this one ends the dialogue. The end is reported
    // once, though two dialogues were opened.
    tapView(second);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(tweens.timeScale(), 0.5);
}
