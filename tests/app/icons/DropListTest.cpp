// The reward pop-up: rows of icon boxes in the item's quality colour in a list that
// scrolls to its newest row, merging rewards of one item; its button stays reachable.
#include "IconsFixture.h"

#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "runtime/controls/Button.h"
#include "runtime/controls/DefaultListItemRenderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

using namespace game;

using DropList = IconsFixture;

TEST_F(DropList, TwelveItemsAreTwelveIconRowsThatScrollToTheLastWithTheButtonReachable) {
    const int ids[] = {90001, 90002, 90003, 90005, 60001, 60002, 60003, 60004, 60005, 11003, 20301, 40001};
    for (int id : ids) client.uim().ShowDropItem(id, 2);
    client.uim().ShowDropItem(90001, 3);  // merges into the first row
    DropItemScreen* drops = client.uim().dropItemScreen.get();
    ASSERT_NE(drops, nullptr);
    ASSERT_EQ(drops->rows().size(), 12u);
    FendraList* list = drops->list();
    ASSERT_NE(list, nullptr);
    frames(1500);  // the scroll (0.5 s) and the rows' fade (1 s)

    EXPECT_GT(list->maxVerticalScrollPosition(), 0) << "twelve rows do not fit: the list scrolls";
    EXPECT_FLOAT_EQ(list->verticalScrollPosition(), list->maxVerticalScrollPosition()) << "it went to the last row";
    // The rows on screen: icon box and coloured label of their own item.
    int drawn = 0;
    for (int i = 0; i < 12; ++i) {
        auto* r = list->rendererForIndex(i);
        if (!r || !r->visible()) continue;
        ++drawn;
        const Item* it = drops->rows()[std::size_t(i)].item;
        const int count = it->ItemID() == 90001 ? 5 : 2;
        auto* label = findAs<rt::TextField>(*r, "label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), std::string(it->Name()) + "x" + std::to_string(count));
        EXPECT_EQ(label->color(), IntegrateManager::QualRGB[std::size_t(it->Qual())]) << it->ItemID();
        EXPECT_FLOAT_EQ(findIn(*r, "label")->parent()->alpha(), 1.f) << "rows fade in";
        auto* icon = findAs<FendraImageLoader>(*r, "icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(findAs<rt::TextField>(*icon, "label_number"), nullptr) << "the icon box is in the loader";
    }
    EXPECT_GE(drawn, 3);
    EXPECT_EQ(list->rendererForIndex(11) != nullptr && list->rendererForIndex(11)->visible(), true)
        << "the newest row is on screen";

    // The button is inside the pop-up and on the stage, and closes it.
    rt::Button* ok = drops->okButton();
    ASSERT_NE(ok, nullptr);
    const rt::Rectangle b = ok->getBounds(nullptr), pop = drops->getBounds(nullptr), listBox = list->getBounds(nullptr);
    EXPECT_GE(b.y, listBox.bottom()) << "the list does not cover the button";
    EXPECT_LE(b.bottom(), pop.bottom());
    EXPECT_LE(b.bottom(), 1280);
    client.tap(*ok);
    EXPECT_FALSE(client.uim().popUps().isPopUp(drops));
    EXPECT_TRUE(drops->rows().empty());
    client.uim().ShowDropItem(60002, 1);
    EXPECT_EQ(drops->rows().size(), 1u) << "reopens empty with only the new row";
}

TEST_F(DropList, ARowsIconOpensTheItemsInformation) {
    client.uim().ShowDropItem(20301, 1);
    frames(1200);
    DropItemScreen* drops = client.uim().dropItemScreen.get();
    auto* r = drops->list()->rendererForIndex(0);
    ASSERT_NE(r, nullptr);
    auto* icon = findAs<FendraImageLoader>(*r, "icon");
    ASSERT_NE(icon, nullptr);
    client.tap(*icon);
    InformationScreen* info = nullptr;
    for (auto& p : client.uim().popUps().allPop())
        if (auto* s = dynamic_cast<InformationScreen*>(p.get())) info = s;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->content(), info->equipLayout());
    EXPECT_TRUE(client.uim().popUps().isPopUp(drops)) << "the drop list stays under it";
}
