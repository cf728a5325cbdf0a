#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/context/Injector.h"
#include "runtime/context/MediatorMap.h"
#include "runtime/context/StageMediatorBinder.h"
#include "runtime/display/Sprite.h"

using namespace rt;

namespace {

std::vector<std::string> journal;

class PanelView : public Sprite {};
class OtherView : public Sprite {};

class PanelMediator : public MediatorOf<PanelView> {
public:
    void onRegister() override {
        journal.push_back("register " + view().name());
        // The view's own added-to-stage handler has not run yet: a listener made here hears it.
        connections() += view().onAddedToStage().add([] { journal.push_back("view added"); });
    }
    void onRemove() override { journal.push_back("remove " + view().name()); }
};

}  // namespace

TEST(MediatorBinding, MediatorLivesWhileItsViewIsOnTheStage) {
    journal.clear();
    Injector injector;
    MediatorMap map(injector);
    auto stage = std::make_shared<Stage>(100, 100);
    auto early = std::make_shared<PanelView>();
    early->setName("early");
    stage->addChild(early);  // on the stage before the mapping

    StageMediatorBinder binder(*stage, map);
    map.map<PanelView, PanelMediator>();
    binder.addExisting(*stage);
    EXPECT_EQ(journal, (std::vector<std::string>{"register early"}));

    auto holder = std::make_shared<Sprite>();
    auto panel = std::make_shared<PanelView>();
    panel->setName("inner");
    holder->addChild(panel);
    holder->addChild(std::make_shared<OtherView>());  // not mapped
    journal.clear();
    stage->addChild(holder);  // the view enters inside its parent
    EXPECT_EQ(journal, (std::vector<std::string>{"register inner", "view added"}));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_NE(map.mediatorOf(*panel), nullptr);

    journal.clear();
    holder->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"remove inner"}));
    EXPECT_EQ(map.mediatorOf(*panel), nullptr);
    stage->addChild(holder);  // back again: a new mediator
    EXPECT_NE(map.mediatorOf(*panel), nullptr);
    EXPECT_EQ(map.size(), 2u);
    journal.clear();
    stage->removeChildren();  // every mediator goes with its view
    EXPECT_EQ(map.size(), 0u);
    EXPECT_EQ(journal.size(), 2u);
}
