// What the icon helpers hand the rest of the client: badges and glows on layout buttons,
// and the sources of model and skill pictures in packed and loose mode.
#include "IconsFixture.h"

#include "game/command/system/ShowCountSignal.h"
#include "game/components/FendraButton.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/components/ShowSprite.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "game/ground/Config.h"
#include "game/ground/FileManager.h"
#include "runtime/display/Quad.h"
#include "runtime/layout/LayoutMovieClip.h"

using namespace game;

using IconHelpers = IconsFixture;

TEST_F(IconHelpers, LayoutButtonsGetTheirBadgeAndGlowInTheClient) {
    auto dialog = IntegrateManager::getSpr("spr_Dialog");
    auto* yes = dialog->getButton("yes");
    ASSERT_NE(yes, nullptr);
    yes->isShowFG(true);
    auto* glow = dynamic_cast<rt::LayoutMovieClip*>(yes->glow());
    ASSERT_NE(glow, nullptr) << "the glow comes from the common library's mc_faguang";
    EXPECT_FALSE(glow->touchable());
    EXPECT_EQ(glow->totalFrames(), 4);

    int calls = 0;
    IntegrateManager::buttonShowCount(*yes, [&](ShowSprite& badge) {
        ++calls;
        badge.setMstate(false);
    }, ShowSprite::HERO);
    ShowSprite* badge = yes->badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(calls, 1) << "the reaction runs once at binding";
    EXPECT_NE(badge->state(), nullptr) << "the badge is the spr_tuantuan sprite";
    auto& counts = client.injector().getInstance<ShowCountSignal>();
    counts.dispatch(ShowSprite::HERO, true, false);
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(badge->isMan);
    counts.dispatch(ShowSprite::HERO, false, true);
    EXPECT_FALSE(badge->visible());
    counts.dispatch(ShowSprite::ALL, false, false);
    EXPECT_EQ(calls, 2);
}

// A glow sized by its own frames covers a small button's neighbours and leaves a wide
// one's right half bare; it frames the skin instead, a few pixels out on every side.
TEST_F(IconHelpers, TheGlowFramesTheButtonItSurrounds) {
    auto dialog = IntegrateManager::getSpr("spr_Dialog");
    auto* yes = dialog->getButton("yes");
    ASSERT_NE(yes, nullptr);
    yes->setDefaultSkin(std::make_shared<rt::Quad>(10, 10));
    for (const rt::Rectangle size : {rt::Rectangle{0, 0, 200, 90}, rt::Rectangle{0, 0, 60, 30}}) {
        yes->setSize(size.width, size.height);
        yes->isShowFG(true);
        yes->validate();
        ASSERT_NE(yes->glow(), nullptr);
        ASSERT_NE(yes->currentSkin(), nullptr);
        const rt::Rectangle skin = yes->currentSkin()->getBounds(yes);
        const rt::Rectangle glow = yes->glow()->getBounds(yes);
        EXPECT_LT(glow.x, skin.x);
        EXPECT_LT(glow.y, skin.y);
        EXPECT_GT(glow.right(), skin.right());
        EXPECT_GT(glow.bottom(), skin.bottom());
        EXPECT_NEAR(glow.width - skin.width, 8, 1) << size.width;
        EXPECT_NEAR(glow.height - skin.height, 8, 1) << size.height;
    }
}

TEST_F(IconHelpers, ModelAndSkillPicturesComeFromThePackOrTheAssetFolder) {
    const bool packed = Config::useDaBaoAsset();
    Config::useDaBaoAsset() = false;
    const auto root = FileManager::getRootPath() / Config::AssetsRootPath();
    EXPECT_EQ(std::get<std::string>(IntegrateManager::getModel("hero_9001")), (root.string() + "Asset/hero_9001.atf"));
    EXPECT_EQ(std::get<std::string>(IntegrateManager::getSkill("skill_1")), (root.string() + "Asset/Skill/skill_1.atf"));
    Config::useDaBaoAsset() = true;
    // Packed: the bytes stored under the name; none for a name the pack lacks.
    EXPECT_TRUE(std::get<std::vector<std::uint8_t>>(IntegrateManager::getModel("no_such_model")).empty());
    Config::useDaBaoAsset() = packed;
}
