// Names decorated by class and coloured by quality, icon layers, icon boxes, hero cards
// and stat rows, built from the development tree's tables and "FirstLoad" library.
#include "IconsFixture.h"

#include "game/components/FendraImageLoader.h"
#include "game/components/KiroSprite.h"
#include "game/components/MaskClip.h"
#include "game/model/csvData/Hero.h"
#include "runtime/display/TextField.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace game;

namespace {
// Candidate names for nameOf, which can only tell a layer by comparing its texture with the ones
// listed here: one left out comes back as "?". The first match wins, so two names that share an
// atlas region would both report the earlier one.
std::vector<std::string> layerNames(const std::string& picture) {
    std::vector<std::string> n{"suipianzhezhao", picture};
    for (int q = 0; q < 10; ++q) {
        n.push_back("background_" + std::to_string(q));
        n.push_back("frame_" + std::to_string(q));
    }
    return n;
}
}  // namespace

using IconDecoration = IconsFixture;

TEST_F(IconDecoration, NamesFollowTheClassRuleInEveryKindOfTarget) {
    // Below class 10 the class is appended as it stands, so 5 gives "+5". From 10 a prefix
    // replaces the ten and only the remainder is appended: 12 gives "+2", 10 gives nothing. From
    // 20 the second prefix stands alone, and 25 shows no "+5". Each prefix also brings its own
    // colour in place of the one for quality 3.
    struct Case {
        int cls, quality;
        const char* text;
        const char* html;
        std::uint32_t rgb;
    } cases[] = {
        {0, 3, "青锋", "#3077FC", 0x3077FC},     {5, 3, "青锋+5", "#3077FC", 0x3077FC},
        {10, 3, "[神]青锋", "#E718E1", 0xE718E1}, {12, 3, "[神]青锋+2", "#E718E1", 0xE718E1},
        {19, 3, "[神]青锋+9", "#E718E1", 0xE718E1}, {20, 3, "[圣]青锋", "#FFD611", 0xFFD611},
        {25, 3, "[圣]青锋", "#FFD611", 0xFFD611},  {0, 8, "青锋", "#C0C0C0", 0xC0C0C0},
    };
    for (const auto& c : cases) {
        // The markup is compared as a whole string, with @FONTNAME still in it as a literal
        // placeholder.
        const std::string wrapped = std::string("<font family=@FONTNAME color='") + c.html + "'>" + c.text + "</font>";
        EXPECT_EQ(IntegrateManager::GetClassQualItemName("青锋", c.cls, c.quality), c.text) << c.cls;
        EXPECT_EQ(IntegrateManager::GetClassQualItemName("青锋", c.cls, c.quality, nullptr, true), wrapped) << c.cls;
        // A plain-text target (the bitmap-font form) keeps the text and takes the colour.
        rt::TextField plain(200, 30, "old", "", 20, 0x123456);
        // The last argument asks for markup, but a plain target overrides it: the returned string
        // is the bare text too, since tags would show up as characters in such a field.
        EXPECT_EQ(IntegrateManager::GetClassQualItemName("青锋", c.cls, c.quality, &plain, true), c.text) << c.cls;
        EXPECT_EQ(plain.text(), c.text);
        EXPECT_EQ(plain.color(), c.rgb) << c.cls;
        // The reverse case: markup is not asked for, yet a rich target gets it. The colour travels
        // inside the tag, so the field's own 0x123456 must stay untouched.
        rt::TextField rich(200, 30, "old", "", 20, 0x123456);
        rich.setRichText(true);
        EXPECT_EQ(IntegrateManager::GetClassQualItemName("青锋", c.cls, c.quality, &rich), wrapped) << c.cls;
        EXPECT_EQ(rich.text(), wrapped);
        EXPECT_EQ(rich.color(), 0x123456u);
    }
    // Without a name, class 12 must not leave a lone prefix or "+2" behind, and the target's old
    // text has to be cleared.
    rt::TextField target(200, 30, "old");
    EXPECT_EQ(IntegrateManager::GetClassQualItemName(std::nullopt, 12, 3, &target, true), "");
    EXPECT_EQ(target.text(), "");
}

// Layers are listed from back to front: background, picture, frame, then the mask of a fragment.
// The background keeps the item's quality while the class lifts only the frame, so quality 3 at
// class 20 is background_3 under frame_5.
TEST_F(IconDecoration, IconLayersFollowQualityClassAndKind) {
    const Item* plain = item(60002);     // quality 3, an ordinary item
    const Item* fragment = item(40001);  // quality 3, a hero fragment
    const Hero* hero = csv().getAppointData<Hero, "HeroID">(CsvValue(9003));  // item 11003, quality 4
    ASSERT_TRUE(plain && fragment && hero);
    struct Layer {
        std::string texture;
        float x, y, w, h;
    };
    struct Case {
        const char* what;
        // Takes an item, a hero row or a texture name. The empty case casts its null to an item
        // pointer because a bare nullptr would not say which kind of pointer is meant.
        IntegrateManager::IconObject object;
        int cls;
        std::string picture;
        // In the 98 wide box an 80 picture at 9 and the empty 88 box at 5 are both centred (9 + 80
        // + 9, 5 + 88 + 5). A fragment's picture sits at 0, 0 instead.
        std::vector<Layer> layers;
    };
    const std::vector<Case> cases = {
        {"class 0", plain, 0, "icon_60002", {{"background_3", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_3", 0, 0, 98, 98}}},
        {"class 10 raises the frame", plain, 10, "icon_60002", {{"background_3", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_4", 0, 0, 98, 98}}},
        {"class 15", plain, 15, "icon_60002", {{"background_3", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_4", 0, 0, 98, 98}}},
        {"class 20 raises it twice", plain, 20, "icon_60002", {{"background_3", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_5", 0, 0, 98, 98}}},
        {"only exactly 20 adds the second step", plain, 25, "icon_60002", {{"background_3", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_4", 0, 0, 98, 98}}},
        {"a fragment ignores the class", fragment, 10, "icon_40001",
         {{"background_3", 0, 0, 98, 98}, {"icon_40001", 0, 0, 80, 80}, {"frame_3", 0, 0, 98, 98}, {"suipianzhezhao", 0, 0, 98, 98}}},
        {"a hero row draws its item", hero, 0, "icon_11003", {{"background_4", 0, 0, 98, 98}, {"icon_11003", 9, 9, 80, 80}, {"frame_4", 0, 0, 98, 98}}},
        {"a texture name on quality 5", std::string("icon_60002"), 20, "icon_60002",
         {{"background_5", 0, 0, 98, 98}, {"icon_60002", 9, 9, 80, 80}, {"frame_5", 0, 0, 98, 98}}},
        {"a missing picture keeps an empty 88 box", std::string("no_such_picture"), 0, "",
         {{"background_5", 0, 0, 98, 98}, {"", 5, 5, 88, 88}, {"frame_5", 0, 0, 98, 98}}},
        {"no item: an empty icon", static_cast<const Item*>(nullptr), 0, "", {}},
    };
    for (const auto& c : cases) {
        auto icon = IntegrateManager::getEasyIcon(c.object, c.cls);
        ASSERT_NE(icon, nullptr);
        // Has to be an ASSERT: the loop below indexes the expected layers by quad number and would
        // run past their end if the icon had more quads. With no item both counts are 0 and the
        // loop is skipped.
        ASSERT_EQ(icon->numQuads(), int(c.layers.size())) << c.what;
        for (int i = 0; i < icon->numQuads(); ++i) {
            const auto& q = icon->quadAt(i);
            const Layer& l = c.layers[std::size_t(i)];
            // An untextured quad yields "" and an unlisted texture "?", so the missing picture
            // passes only if its layer really has no texture.
            EXPECT_EQ(nameOf(q.texture, layerNames(c.picture)), l.texture) << c.what << " layer " << i;
            EXPECT_EQ(q.rect.x, l.x) << c.what << " layer " << i;
            EXPECT_EQ(q.rect.y, l.y) << c.what << " layer " << i;
            EXPECT_EQ(q.rect.width, l.w) << c.what << " layer " << i;
            EXPECT_EQ(q.rect.height, l.h) << c.what << " layer " << i;
        }
    }
}

TEST_F(IconDecoration, IconBoxHeroCardAndStatRowsShowTheirLabels) {
    const Item* potion = item(60002);
    ASSERT_NE(potion, nullptr);
    // The numbers are class, level and count, in that order: they come out as "+15", "lv.3" and
    // "x7". The second box leaves them to their defaults, which hide all three labels.
    auto full = IntegrateManager::getIcon(potion, 15, 3, 7);
    auto bare = IntegrateManager::getIcon(potion);
    struct Label {
        const char* name;
        const char* text;  // null: hidden
    };
    for (const auto& [box, labels] : std::vector<std::pair<KiroSprite*, std::vector<Label>>>{
             {full.get(), {{"label_number", "x7"}, {"label_class", "+15"}, {"label_level", "lv.3"}}},
             {bare.get(), {{"label_number", nullptr}, {"label_class", nullptr}, {"label_level", nullptr}}}}) {
        for (const Label& l : labels) {
            auto* t = box->getTextField(l.name);
            ASSERT_NE(t, nullptr) << l.name;
            EXPECT_EQ(t->visible(), l.text != nullptr) << l.name;
            // A hidden label is checked for visibility alone; whatever text it holds does not
            // matter.
            if (l.text) {
                EXPECT_EQ(t->text(), l.text);
            }
        }
    }
    EXPECT_TRUE(full->getImage("levelback")->visible());
    EXPECT_FALSE(bare->getImage("levelback")->visible());
    ASSERT_EQ(bare->getSprite("icon")->numChildren(), 1);

    // The class splits into tens and remainder. Tens pick the clip's frame and raise the stand
    // above the hero's quality: quality 4 stands on 5 at class 15 and on 6 at class 20. The
    // remainder is the class text, so 15 shows "+5" and 20 shows nothing. Level 0 leaves the level
    // label empty. The backing does not simply follow the text: hero 9004 shows "+5" without it.
    struct Card {
        int hero, level, cls;
        const char* lv;
        const char* frame;  // null: the clip is hidden
        const char* classText;
        bool classBg;
        int stand;
    } cards[] = {
        {9003, 5, 15, "Lv: 5", "1", "+5", true, 5},   // quality 4
        {9003, 0, 20, "", "2", "", false, 6},
        {9003, 9, 10, "Lv: 9", "1", "", false, 5},
        {9001, 1, 5, "Lv: 1", nullptr, "+5", true, 3},  // quality 3 has the backing on the card
        {9004, 1, 5, "Lv: 1", nullptr, "+5", false, 2},
    };
    for (const auto& c : cards) {
        const Hero* hero = csv().getAppointData<Hero, "HeroID">(CsvValue(c.hero));
        ASSERT_NE(hero, nullptr);
        auto card = IntegrateManager::getHeroCard(*hero, c.level, c.cls);
        EXPECT_TRUE(card->visible());
        EXPECT_EQ(card->getTextField("label_lv")->text(), c.lv) << c.hero << "/" << c.cls;
        auto* sheng = card->getMovie("sheng_mc");
        EXPECT_EQ(sheng->visible(), c.frame != nullptr) << c.cls;
        if (c.frame) {
            // "1" and "2" are frame labels, not frame numbers, so the label is resolved through
            // the clip before comparing.
            EXPECT_EQ(sheng->currentFrame(), sheng->frameOfLabel(c.frame)) << c.cls;
        }
        EXPECT_EQ(card->getTextField("label_Class")->text(), c.classText) << c.cls;
        EXPECT_EQ(card->getImage("classBg")->visible(), c.classBg) << c.hero << "/" << c.cls;
        EXPECT_EQ(nameOf(card->getImageLoader("dizuo")->texture(), {"img_dizuo_" + std::to_string(c.stand)}),
                  "img_dizuo_" + std::to_string(c.stand)) << c.cls;
        // The stars show the bare quality: hero 9003 keeps 4 at class 20, although its stand has
        // moved up to 6.
        EXPECT_EQ(card->getMaskClip("star")->value(), hero->Qual());
    }

    // The flip card's face: the quality frame around the icon, the name under it.
    auto face = IntegrateManager::getQZitem(*potion);
    EXPECT_EQ(nameOf(face->getImageLoader("kuang")->texture(), {"img_qizhi_3"}), "img_qizhi_3");
    EXPECT_EQ(face->getTextField("label_name")->text(), "进阶丹");
    EXPECT_EQ(face->getImageLoader("icon")->numChildren(), 2) << "its picture and the icon";
    // A hero and level without a table row give null, not a default row, so callers have to check
    // the result.
    EXPECT_EQ(IntegrateManager::getHeroLevelExp(9999, 3), nullptr);

    // Labels and values are two lists split at the same <br> marks and paired by position. Six
    // pairs go in and the first four are kept, so 50 and 60 are dropped. The 2, 4 and 5 are the
    // columns and the horizontal and vertical gaps.
    auto rows = IntegrateManager::getItemInfo("攻击力：<br>血量：<br>未知：<br>抗晕：<br>闪避：<br>护甲：",
                                              "10<br>20<br>30<br>40<br>50<br>60", 2, 4, 5);
    ASSERT_EQ(rows->numChildren(), 4) << "at most four rows";
    // The third label has no picture of its own, but its row stays with its value 30, so the later
    // rows do not shift.
    const char* icons[] = {"img_equip1", "img_equip2", "", "img_equip14"};
    for (int i = 0; i < 4; ++i) {
        auto* row = dynamic_cast<KiroSprite*>(rows->getChildAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTextField("label")->text(), std::to_string((i + 1) * 10));
        EXPECT_EQ(nameOf(row->getImageLoader("icon")->texture(), {icons[i]}), icons[i]) << i;
        // Measured in the row's own space, so the row's position does not enter its size.
        const float w = row->getBounds(row).width, h = row->getBounds(row).height;
        EXPECT_FLOAT_EQ(row->x(), float(i % 2) * (w + 4) + 20) << i;
        EXPECT_FLOAT_EQ(row->y(), float(i / 2) * (h + 5) - 60) << i;
    }
}
