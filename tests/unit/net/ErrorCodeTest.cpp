/*
 * Checks the result code table from both sides: rows() and rowCount() are walked directly, and the
 * GetMessage() lookup is held against them. The first test covers the whole table for size, unique
 * codes and usable text. The next two pin exact wordings and the sets of codes that share one, and
 * the last checks that codes without a row give a null pointer. The tests share no state. Adding
 * or removing a row means changing the counts here, and rewording a pinned row means changing its
 * entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/network/packets/resultCode/ErrorCode.h"

using game::ErrorCode;

// Uniqueness is proved by counting twice: 278 rows must also leave 278 entries in a set, which
// drops repeats. If two rows had the same code, the set would end at 277 although the row count
// still matched.
TEST(ErrorCode, HasExactly278DistinctCodes) {
    // A wrong row count ends the test at once, so the set size at the end is compared only for a
    // table of 278 rows.
    ASSERT_EQ(ErrorCode::rowCount(), 278u);
    std::set<int> codes;
    for (std::size_t i = 0; i < ErrorCode::rowCount(); ++i) {
        const auto& r = ErrorCode::rows()[i];
        codes.insert(r.code);
        // Has to be fatal, since building a std::string from a null pointer on the next line is
        // undefined behaviour. An empty text is not fatal and is reported with the row's name.
        ASSERT_NE(r.text, nullptr);
        EXPECT_GT(std::string(r.text).size(), 0u) << r.name;
        // Round trip through the lookup: a row's code must give back that row's text. The
        // comparison is on content, so GetMessage may return a different pointer to equal bytes.
        EXPECT_EQ(std::string(ErrorCode::GetMessage(r.code)), r.text) << r.name;
    }
    EXPECT_EQ(codes.size(), 278u);
}

// Every row whose text is given, by number: the code has that constant's name and reads
// that text, word for word (the toast shows it verbatim).
TEST(ErrorCode, FixedTexts) {
    // The code is the search key; name and text are what must be found under it. Entries may share
    // a text, as 1 and 51 do, and then the name tells them apart.
    struct Case {
        int code;
        const char* name;
        const char* text;
    };
    // Holds a part of the 278 rows; the first test's general checks cover the rest. Texts are
    // compared byte by byte, so punctuation counts too: the comma in 1705 is a full-width one, and
    // an ASCII comma would fail. Gaps between the codes do no harm, since each is searched for by
    // value.
    const Case cases[] = {
        {0, "RESULTCODE_SUCCESS", "成功"},
        {1, "RESULTCODE_SYSTEM_ERROR", "系统错误"},
        {2, "RESULTCODE_REGISTER_NAME_EXIST", "注册账号用户名已经存在"},
        {3, "RESULTCODE_REGISTER_INSERT_FAIL", "注册账号插入数据失败"},
        {4, "RESULTCODE_LOGIN_FAILED", "登录账号或密码错误"},
        {5, "RESULTCODE_MACHINELOGIN_FIRST_SUCCESS", "首次映射登录注册并登录成功"},
        {6, "RESULTCODE_MACHINELOGIN_SUCCESS", "非首次映射登录成功"},
        {7, "RESULTCODE_MACHINELOGIN_INSERTACCOUNT_FAIL", "映射注册插入Account失败"},
        {8, "RESULTCODE_MACHINELOGIN_INSERTMACHINE_FAIL", "映射注册插入Machine失败"},
        {9, "RESULTCODE_LOGIN_SERVER_NOEXIST", "服务器不存在"},
        {10, "RESULTCODE_LOGIN_USER_INVALID", "账号异常"},
        {11, "RESULTCODE_LOGIN_CODE_ERROR", "平台登录code错误"},
        {12, "RESULTCODE_LOGIN_RESULTCODE_ERROR", "平台登录返回code错误"},
        {13, "RESULTCODE_LOGIN_USERID_ERROR", "平台登录返回userid错误"},
        {14, "RESULTCODE_LOGIN_CREATE_NAME_EXIST", "角色名已存在"},
        {15, "RESULTCODE_LOGIN_CREATE_ERROR", "创建角色异常"},
        {16, "RESULTCODE_LOGIN_SERVER_UNOPEN", "服务器尚未开启"},
        {17, "RESULTCODE_LOGIN_USER_FREEZE", "玩家已被封"},
        {51, "RESULTCODE_COMMON_SYSTEM_ERROR", "系统错误"},
        {52, "RESULTCODE_COMMON_PARAMETER_ERROR", "参数错误"},
        {53, "RESULTCODE_COMMON_SYSTEM_UNOPEN", "系统尚未开放"},
        {54, "RESULTCODE_COMMON_OPERATE_STATE_FAILED", "操作失败"},
        {55, "RESULTCODE_COMMON_MISSING_GOLD", "钻石不足"},
        {56, "RESULTCODE_COMMON_MISSING_MONEY", "金币不足"},
        {57, "RESULTCODE_COMMON_MISSING_EXP", "经验不足"},
        {58, "RESULTCODE_COMMON_MISSING_PRESTIGE", "威望不足"},
        {59, "RESULTCODE_COMMON_MISSING_POWER", "体力不足"},
        {60, "RESULTCODE_COMMON_MISSING_COUNT", "次数已用完"},
        {61, "RESULTCODE_COMMON_MISSING_LEVEL", "等级不足"},
        {62, "RESULTCODE_COMMON_EQUIPMENT_FULL", "装备已满"},
        {63, "RESULTCODE_COMMON_TREASURE_FULL", "宝物已满"},
        {64, "RESULTCODE_COMMON_BAG_FULL", "背包已满"},
        {65, "RESULTCODE_COMMON_HERO_FULL", "英雄已满"},
        {66, "RESULTCODE_COMMON_CD_ING", "冷却中"},
        {67, "RESULTCODE_COMMON_MAX", "已最大"},
        {68, "RESULTCODE_COMMON_MIN", "已最小"},
        {99, "RESULTCODE_COMMON_TOKEN_TIMEOVER", "token已经过期"},
        {110, "RESULTCODE_HERO_UPLEVEL_OVERPLAYER", "英雄升级时英雄等级不能超过玩家等级"},
        {116, "RESULTCODE_HERO_UPCLASS_MISSIONMONEY", "装备进阶时金币不足"},
        {118, "RESULTCODE_HERO_MOVE_SAME", "不能同时上阵两个相同的英雄"},
        {209, "RESULTCODE_EQUIPMENT_UPLEVEL_OVERPLAYER", "装备升级时装备等级不能超过玩家等级"},
        {215, "RESULTCODE_EQUIPMENT_UPCLASS_MISSIONMONEY", "装备进阶时金币不足"},
        {218, "RESULTCODE_EQUIPMENT_BREAKTHROUG_QUALITY_ERROR", "不能升星的品质"},
        {317, "RESULTCODE_TREASURE_MOVE_SAME", "一个英雄身上不能同时装备两个相同的宝物"},
        {318, "RESULTCODE_TREASURE_PARAMETER", "参数错误"},
        {319, "RESULTCODE_TREASURE_MISS_HEROLEVLE", "英雄等级不足"},
        {401, "RESULTCODE_BEBRIS_SYSTEM", "碎片系统未知错误"},
        {407, "RESULTCODE_BEBRIS_PLAYER_MISSION_BEBRIS", "玩家身上已经没有碎片"},
        {502, "RESULTCODE_BATTLE_CLOSE", "战场地图尚未开放"},
        {507, "RESULTCODE_BATTLE_HAS_ENHANCE", "已经鼓舞过了"},
        {508, "RESULTCODE_BATTLE_ENHANCE_MISSION_MONEY", "金币不足鼓舞"},
        {509, "RESULTCODE_BATTLE_ENHANCE_MISSION_GOLD", "金币不足鼓舞"},
        {510, "RESULTCODE_BATTLE_CLEAR_BOSSHITCD_GOLD", "金币不足清除CD"},
        {511, "RESULTCODE_BATTLE_BOSSWAR_SLEEP", "BOSS战还未开始"},
        {512, "RESULTCODE_BATTLE_BOSSWAR_CD", "BOSS战CD中"},
        {513, "RESULTCODE_BATTLE_BOSSWAR_DIE", "BOSS已经死亡"},
        {514, "RESULTCODE_BATTLE_BOSSOVER_HURTRANKLIST", "BOSS战已经结束"},
        {519, "RESULTCODE_BATTLE_GRAB_MISS_COUNT", "剩余夺宝次数不足"},
        {526, "RESULTCODE_BATTLE_BAG_FULL", "背包已满"},
        {601, "RESULTCODE_ITEM_MSG", "物品系统协议错误"},
        {616, "RESULTCODE_ITEM_UPCLASS_MISSIONMONEY", "装备进阶时金币不足"},
        {618, "RESULTCODE_ITEM_BAG_FULL", "背包已满"},
        {619, "RESULTCODE_ITEM_DEFICIENCY", "物品数量不足"},
        {701, "RESULTCODE_DESCOVERY_MISS_COUNT", "进行探索时探索次数不足"},
        {716, "RESULTCODE_DESCOVERY_MISS_POWER", "请求攻打探索地图时体力不足"},
        {718, "RESULTCODE_DESCOVERY_LESSLEVEL", "当前玩家等级不足"},
        {720, "RESULTCODE_DESCOVERY_BAG_FULL", "背包已满"},
        {801, "RESULTCODE_SHOP_BUYITEM_MISSITEM", "无法找到该物品"},
        {802, "RESULTCODE_SHOP_BUYITEM_RESTRICT", "购买限制"},
        {803, "RESULTCODE_SHOP_BUYITEM_NOENOUGHGOLD", "元宝不足"},
        {804, "RESULTCODE_SHOP_BUYITEM_NOENOUGHMONEY", "金币不足"},
        {805, "RESULTCODE_SHOP_BUYITEM_NOENOUGHPRESTIGE", "威望不足"},
        {806, "RESULTCODE_SHOP_CREATESTRANGESHOP_REPEAT", "创建奇遇商店时商店已存在"},
        {807, "RESULTCODE_SHOP_UPDATESTRANGESHOP_NULL", "更新奇遇商店时商店不存在"},
        {808, "RESULTCODE_SHOP_STRANGESHOPBUY_NULL", "购买的奇遇商店物品时商店不存在"},
        {809, "RESULTCODE_SHOP_STRANGESHOPBUY_EMPTY", "购买的奇遇商店物品已经卖完"},
        {810, "RESULTCODE_SHOP_STRANGESHOPBUY_PARAMETER", "参数错误"},
        {811, "RESULTCODE_SHOP_STRANGESHOPBUY_SYSTEM", "商店系统错误"},
        {812, "RESULTCODE_SHOP_BUYITEM_MISSTIMES", "商店已经没有库存"},
        {813, "RESULTCODE_SHOP_BUYITEM_BAGFULL", "背包已满"},
        {901, "RESULTCODE_PKRESULT_COUNTERROR", "次数错误"},
        {902, "RESULTCODE_PKRESULT_LESSLEVEL", "当前玩家等级不足"},
        {903, "RESULTCODE_PKRESULT_NOBEHITPLAYER", "被攻击的玩家不存在"},
        {904, "RESULTCODE_PKRESULT_SYSTEM", "系统错误"},
        {1001, "RESULTCODE_KLOTSKI_PARAMETER", "参数错误"},
        {1003, "RESULTCODE_KLOTSKI_MISS_SURPLUS", "剩余次数不足"},
        {1006, "RESULTCODE_KLOTSKI_MISS_MORALE", "剩余士气不足"},
        {1011, "RESULTCODE_KLOTSKI_SYSTEM", "系统错误"},
        {1101, "RESULTCODE_EXCHANGE_PARAMETER", "参数错误"},
        {1102, "RESULTCODE_EXCHANGE_SYSTEM", "系统内部错误"},
        {1103, "RESULTCODE_EXCHANGE_CLOSE", "活动尚未开放"},
        {1104, "RESULTCODE_EXCHANGE_MISSCHANGETIME", "兑换次数已经用完"},
        {1105, "RESULTCODE_EXCHANGE_CONSUMPTION", "条件不足"},
        {1106, "RESULTCODE_EXCHANGE_DIAMOND_LACKING", "钻石不足"},
        {1107, "RESULTCODE_EXCHANGE_BAG_FULL", "背包已满"},
        {1108, "RESULTCODE_EXCHANGE_MONTH_CARD_PAST_DUE", "月卡到期"},
        {1201, "RESULTCODE_BUYCOUNT_PARAMETER", "参数错误"},
        {1202, "RESULTCODE_BUYCOUNT_SYSTEM", "系统内部错误"},
        {1203, "RESULTCODE_BUYCOUNT_MISSCOUNT", "次数不足"},
        {1204, "RESULTCODE_BUYCOUNT_MISSGOLD", "金币不足"},
        {1301, "RESULTCODE_ALLWORLD_SYSTEM", "系统内部错误"},
        {1302, "RESULTCODE_ALLWORLD_PARAMETER", "参数错误"},
        {1303, "RESULTCODE_ALLWORLD_GIFTCODE_MISS", "激活码不存在"},
        {1304, "RESULTCODE_ALLWORLD_GIFTCODE_NULLITY", "激活码已经失效"},
        {1401, "RESULTCODE_PAY_REPEAT", "创建订单重复"},
        {1405, "RESULTCODE_PAY_HASGET", "已经发放货物"},
        {1501, "RESULTCODE_LOGINSIGN_REPEAT", "签到重复导致签到失败"},
        {1601, "RESULTCODE_AIRBORNE_GOLD_OR_KEY_LACYING", "翻牌所需钻石、钥匙不足"},
        {1602, "RESULTCODE_AIRBORNE_SYSTEM", "翻牌系统错误"},
        {1702, "RESULTCODE_STOREHOUSEPVE_LEVEL_LACKING", "等级不足"},
        {1703, "RESULTCODE_STOREHOUSEPVE_PARAMETER", "参数错误"},
        {1704, "RESULTCODE_STOREHOUSEPVE_SYSTEM", "系统错误"},
        {1705, "RESULTCODE_STOREHOUSEPVE_NOT_OVER", "未通关，无法领取通关奖励"},
        {1706, "RESULTCODE_STOREHOUSEPVE_MISS_POWER", "体力不足"},
        {1708, "RESULTCODE_STOREHOUSEPVE_IS_OVER", "为避免您的误操作，请先领取通关奖励，再放弃"},
        {1709, "RESULTCODE_STOREHOUSEPVE_ONLY_ONCE", "挑战次数只剩一次了，不可以放弃"},
        {13701, "INSTANCE_END_ERROR", "副本不存在"},
        {15603, "ITEM_BAG_HAVE_FULL", "背包已满，无空位"},
        {16101, "MAIL_NO_EXIST", "邮件不存在"},
    };
    // One past the last row, which is also what the search below returns when it finds nothing.
    const ErrorCode::Row* end = ErrorCode::rows() + ErrorCode::rowCount();
    for (const auto& c : cases) {
        // Searches the rows directly because GetMessage gives only the text, and the constant's
        // name has to be checked too.
        const ErrorCode::Row* row =
            std::find_if(ErrorCode::rows(), end, [&](const ErrorCode::Row& r) { return r.code == c.code; });
        // Must be fatal: end points at no row, so reading row->name after a failed search would be
        // out of bounds.
        ASSERT_NE(row, end) << c.code;
        // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
        EXPECT_STREQ(row->name, c.name) << c.code;
        // Tells a code the lookup does not know from one with the wrong wording. The row was found
        // above, so null here means that rows() and GetMessage() disagree.
        ASSERT_NE(ErrorCode::GetMessage(c.code), nullptr) << c.code;
        EXPECT_STREQ(ErrorCode::GetMessage(c.code), c.text) << c.code << " " << c.name;
    }
}

// Checks sharing in both directions: a listed code that lost the wording and an unlisted one that
// gained it both make the sets differ. For 金币不足鼓舞 the result must be exactly {508, 509}, so a
// third row with that text fails even if FixedTexts does not list it.
TEST(ErrorCode, SharedTextsBelongToExactlyTheirCodes) {
    struct Case {
        const char* text;
        std::set<int> codes;
    };
    // A wording newly shared between codes needs its own entry, because the loop starts from these
    // texts and not from the rows.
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
        // The whole text has to match, not a part of it: 商店系统错误 (811) contains 系统错误 but is not
        // counted for it. The std::string on the left makes == compare content instead of
        // pointers.
        for (std::size_t i = 0; i < ErrorCode::rowCount(); ++i)
            if (std::string(ErrorCode::rows()[i].text) == c.text) found.insert(ErrorCode::rows()[i].code);
        EXPECT_EQ(found, c.codes) << c.text;
    }
}

// An unknown code yields a null pointer, not an empty string or a default text, so a caller has to
// test the result before using it.
TEST(ErrorCode, GapsAndNegativesHaveNoText) {
    // Several values sit at the edges of number blocks: 18 follows 17, 50 precedes 51, 69 follows
    // 68, 98 and 100 surround 99, and 1710 follows 1709. The negative ones show that a signed code
    // below zero is looked up like any other and finds nothing.
    for (int code : {18, 50, 69, 98, 100, 125, 200, 1710, 13500, 16704, -1, -128})
        EXPECT_EQ(ErrorCode::GetMessage(code), nullptr) << code;
}
