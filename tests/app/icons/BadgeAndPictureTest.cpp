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
