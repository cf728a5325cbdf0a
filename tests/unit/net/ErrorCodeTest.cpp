#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/network/packets/resultCode/ErrorCode.h"

using game::ErrorCode;

TEST(ErrorCode, HasExactly278DistinctCodes) {
    ASSERT_EQ(ErrorCode::rowCount(), 278u);
    std::set<int> codes;
    for (std::size_t i = 0; i < ErrorCode::rowCount(); ++i) {
        const auto& r = ErrorCode::rows()[i];
        codes.insert(r.code);
        ASSERT_NE(r.text, nullptr);
        EXPECT_GT(std::string(r.text).size(), 0u) << r.name;
        EXPECT_EQ(std::string(ErrorCode::GetMessage(r.code)), r.text) << r.name;
    }
    EXPECT_EQ(codes.size(), 278u);
}

TEST(ErrorCode, FixedTexts) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {ErrorCode::RESULTCODE_SUCCESS, "成功"},
        {ErrorCode::RESULTCODE_SYSTEM_ERROR, "系统错误"},
        {ErrorCode::RESULTCODE_COMMON_SYSTEM_ERROR, "系统错误"},
        {ErrorCode::RESULTCODE_LOGIN_FAILED, "登录账号或密码错误"},
        {ErrorCode::RESULTCODE_MACHINELOGIN_FIRST_SUCCESS, "首次映射登录注册并登录成功"},
        {ErrorCode::RESULTCODE_MACHINELOGIN_SUCCESS, "非首次映射登录成功"},
        {ErrorCode::RESULTCODE_MACHINELOGIN_INSERTACCOUNT_FAIL, "映射注册插入Account失败"},
        {ErrorCode::RESULTCODE_LOGIN_USERID_ERROR, "平台登录返回userid错误"},
        {ErrorCode::RESULTCODE_COMMON_MISSING_GOLD, "钻石不足"},
        {ErrorCode::RESULTCODE_COMMON_MISSING_MONEY, "金币不足"},
        {ErrorCode::RESULTCODE_COMMON_BAG_FULL, "背包已满"},
        {ErrorCode::RESULTCODE_BATTLE_BAG_FULL, "背包已满"},
        {ErrorCode::RESULTCODE_COMMON_TOKEN_TIMEOVER, "token已经过期"},
        {ErrorCode::RESULTCODE_HERO_UPCLASS_MISSIONMONEY, "装备进阶时金币不足"},
        {ErrorCode::RESULTCODE_EQUIPMENT_UPCLASS_MISSIONMONEY, "装备进阶时金币不足"},
        {ErrorCode::RESULTCODE_ITEM_UPCLASS_MISSIONMONEY, "装备进阶时金币不足"},
        {ErrorCode::RESULTCODE_TREASURE_MOVE_SAME, "一个英雄身上不能同时装备两个相同的宝物"},
        {ErrorCode::RESULTCODE_BATTLE_ENHANCE_MISSION_GOLD, "金币不足鼓舞"},
        {ErrorCode::RESULTCODE_SHOP_BUYITEM_NOENOUGHGOLD, "元宝不足"},
        {ErrorCode::RESULTCODE_PKRESULT_LESSLEVEL, "当前玩家等级不足"},
        {ErrorCode::RESULTCODE_AIRBORNE_GOLD_OR_KEY_LACYING, "翻牌所需钻石、钥匙不足"},
        {ErrorCode::RESULTCODE_STOREHOUSEPVE_IS_OVER, "为避免您的误操作，请先领取通关奖励，再放弃"},
        {ErrorCode::RESULTCODE_STOREHOUSEPVE_ONLY_ONCE, "挑战次数只剩一次了，不可以放弃"},
        {ErrorCode::RESULTCODE_EXCHANGE_MONTH_CARD_PAST_DUE, "月卡到期"},
        {ErrorCode::INSTANCE_END_ERROR, "副本不存在"},
        {ErrorCode::ITEM_BAG_HAVE_FULL, "背包已满，无空位"},
        {ErrorCode::MAIL_NO_EXIST, "邮件不存在"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(ErrorCode::GetMessage(c.code), nullptr) << c.code;
        EXPECT_STREQ(ErrorCode::GetMessage(c.code), c.text) << c.code;
    }
}

TEST(ErrorCode, SharedTextsBelongToExactlyTheirCodes) {
    struct Case {
        const char* text;
        std::set<int> codes;
    };
    const Case cases[] = {
        {"系统错误", {1, 51, 904, 1011, 1704}},
        {"参数错误", {52, 318, 810, 1001, 1101, 1201, 1302, 1703}},
        {"钻石不足", {55, 1106}},
        {"金币不足", {56, 804, 1204}},
        {"威望不足", {58, 805}},
        {"体力不足", {59, 1706}},
        {"等级不足", {61, 1702}},
        {"背包已满", {64, 526, 618, 720, 813, 1107}},
        {"装备进阶时金币不足", {116, 215, 616}},
        {"金币不足鼓舞", {508, 509}},
        {"当前玩家等级不足", {718, 902}},
        {"系统内部错误", {1102, 1202, 1301}},
    };
    for (const auto& c : cases) {
        std::set<int> found;
        for (std::size_t i = 0; i < ErrorCode::rowCount(); ++i)
            if (std::string(ErrorCode::rows()[i].text) == c.text) found.insert(ErrorCode::rows()[i].code);
        EXPECT_EQ(found, c.codes) << c.text;
    }
}

TEST(ErrorCode, GapsAndNegativesHaveNoText) {
    for (int code : {18, 50, 69, 98, 100, 125, 200, 1710, 13500, 16704, -1, -128})
        EXPECT_EQ(ErrorCode::GetMessage(code), nullptr) << code;
}
