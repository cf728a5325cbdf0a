// The recorded login sync that the development server sends: its JSON form, and the
// player file shipped for `make run`.
#include <gtest/gtest.h>

#include <fstream>

#include "game/network/impl/FrameWriter.h"
#include "devserver/LoginSync.h"
#include "BuildPaths.h"

using devserver::LoginSync;

namespace {

std::vector<std::vector<std::uint8_t>> frames(const LoginSync& s) {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& m : s.messages()) {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(game::FrameWriter::encode(*m, bytes)) << m->ClassName();
        out.push_back(std::move(bytes));
    }
    return out;
}

TEST(LoginSyncJson, ThePlayerFileOfTheDevelopmentServerLoadsAndEveryMessageEncodes) {
    std::ifstream in(SOURCE_DIR "/tools/devserver/player.json", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string why;
    auto sync = LoginSync::fromJson(nlohmann::json::parse(in, nullptr, false), &why);
    ASSERT_TRUE(sync.has_value()) << why;
    EXPECT_EQ(sync->avatar.szPlayerName, "开发者");
    EXPECT_NE(sync->avatar.dwFirstHeroID, 0);  // straight past the first-hero choice
    EXPECT_FALSE(sync->heroes.empty());
    const auto all = frames(*sync);
    EXPECT_EQ(all.back(), (std::vector<std::uint8_t>{0x0A, 0x00, 0x15, 0x05, 0, 0, 0, 0, 0, 0, 0, 0}));  // 21_5 last
}

// The heavy player the first-visit script logs in as: the sizes it is measured at, the chat
// it hears at login kept through the JSON form.
TEST(LoginSyncJson, TheFirstVisitPlayerHasItsHundredsAndItsChat) {
    std::ifstream in(SOURCE_DIR "/scripts/first_visit_player.json", std::ios::binary);
    ASSERT_TRUE(in.good());
    std::string why;
    auto sync = LoginSync::fromJson(nlohmann::json::parse(in, nullptr, false), &why);
    ASSERT_TRUE(sync.has_value()) << why;
    EXPECT_EQ(sync->heroes.size(), 100u);
    EXPECT_EQ(sync->equipment.size(), 100u);
    EXPECT_EQ(sync->mails.size(), 50u);
    ASSERT_EQ(sync->chat.size(), 20u);
    for (const auto& line : sync->chat) EXPECT_EQ(line.size(), 2u);
    auto back = LoginSync::fromJson(sync->toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->chat, sync->chat);
}

TEST(LoginSyncJson, RoundTripAndRefusals) {
    const LoginSync sample = LoginSync::sample(game::Uint64(0, 3), "甲");
    auto back = LoginSync::fromJson(sample.toJson());
    ASSERT_TRUE(back.has_value());
    back->account = sample.account;
    EXPECT_EQ(frames(*back), frames(sample));

    std::string why;
    EXPECT_FALSE(LoginSync::fromJson(nlohmann::json::array(), &why).has_value());
    EXPECT_EQ(why, "the player is not a JSON object");
    nlohmann::json tooLong = {{"items", nlohmann::json::array()}};
    for (std::size_t i = 0; i <= LoginSync::kMaxList; ++i) tooLong["items"].push_back({{"dwItemID", 1}});
    EXPECT_FALSE(LoginSync::fromJson(tooLong, &why).has_value());
    // Wrong types and numbers beyond 32 bits keep the field's default.
    auto odd = LoginSync::fromJson({{"avatar", {{"dwPlayerLevel", "12"}, {"dwMoney", 1LL << 40}, {"szPlayerName", 5}}}});
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->avatar.dwPlayerLevel, 0);
    EXPECT_EQ(odd->avatar.dwMoney, 0);
    EXPECT_EQ(odd->avatar.szPlayerName, "");
}

}  // namespace
