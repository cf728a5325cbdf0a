/*
 * Turns the drops of an idle or fast battle into the HTML-like text of the report dialog.
 * offlineInput gathers the offline variant's data from the player state; the fast-fight variant's
 * Input comes from its caller. text first sums the drops into a tally and then writes the lines in
 * a fixed order: time, map, fight count, currencies, star items, fragments, bag note. show opens
 * the dialog and hands it the finished text.
 */
#include "game/share/FightReport.h"

#include <array>
#include <cmath>

#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Pve.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/ui/Dialog/FastFightDialog.h"

namespace game {

namespace {

constexpr const char* kOrange = "<font family=@FONTNAME color='#FF990F'>";
constexpr const char* kGreen = "<font family=@FONTNAME color='#11D706'>";
constexpr const char* kEnd = "</font>";
// Indexed by quality less one, so the order must stay from one star to five.
constexpr std::array<const char*, 5> kStarNames{"一星物品", "二星物品", "三星物品", "四星物品", "五星物品"};

// The sums for one report, 64 bits wide so that adding many counts does not overflow. In both
// arrays index 0 is quality 1 and index 4 is quality 5.
struct Tally {
    std::int64_t coins = 0, diamonds = 0, prestige = 0, experience = 0;
    std::array<std::int64_t, 5> star{}, universal{};
};

// Sets at most one flag per item and never clears one. The first branch that fits wins, so type 2
// with an id starting "40" marks a hero. Under types 5 and 6, ids starting "59" count as equipment
// and the rest as plain items.
void markFlags(UserData& u, const Item& row, const std::string& id) {
    const int type = row.Type();
    if (type == 1 || id.starts_with("40")) u.haveHero = true;
    else if (type == 2 || id.starts_with("41")) u.haveEquipment = true;
    else if (type == 3 || id.starts_with("42")) u.haveTreasure = true;
    else if (type == 5 || type == 6) (id.starts_with("59") ? u.haveEquipment : u.haveItem) = true;
}

std::string amountLine(const char* label, std::int64_t amount) {
    return std::string(label) + kOrange + std::to_string(amount) + kEnd + "\n";
}

}  // namespace

std::string FightReport::colorText(const std::string& text, int quality) { return IntegrateManager::GetColorText(text, quality); }

std::string FightReport::text(const Input& in, const CsvManager* tables, UserData* flags) {
    Tally t;
    for (const auto& d : in.drops) {
        // Currencies are recognised by id and skip the item table. Their count is assigned, not
        // added, so of two drops with the same currency id the later one stands.
        switch (d.dwItemID) {
            case 90001: t.coins = d.dwItemCnt; continue;
            case 90002: t.diamonds = d.dwItemCnt; continue;
            case 90003: t.prestige = d.dwItemCnt; continue;
            case 90005: t.experience = d.dwItemCnt; continue;
            default: break;
        }
        // A miss is logged by the lookup itself and adds nothing.
        const Item* row = tables ? tables->getAppointData<Item, "ItemID">(d.dwItemID) : nullptr;
        if (!row) continue;
        const std::string id = std::to_string(d.dwItemID);
        // Done before the quality check, so an item with a quality outside 1 to 5 still marks its
        // flag although it gets no line in the text.
        if (flags && in.variant == Variant::Offline) markFlags(*flags, *row, id);
        const int q = row->Qual();
        // Keeps the index q - 1 within the five slots of the tally.
        if (q < 1 || q > 5) continue;
        (id.starts_with("61") ? t.universal : t.star)[std::size_t(q - 1)] += d.dwItemCnt;
    }

    std::string out;
    if (in.variant == Variant::Offline) {
        // With 9000.5 seconds away, whole is 9000 and hours 2; the remainder of 1800.5 seconds
        // gives 30 minutes. Hours are not capped or split into days, and left-over seconds are
        // dropped.
        const auto whole = static_cast<std::int64_t>(std::floor(in.awaySeconds));
        const std::int64_t hours = whole / 3600;
        const std::int64_t minutes = static_cast<std::int64_t>(std::fmod(in.awaySeconds, 3600.0) / 60.0);
        out += std::string("在您离线战斗的") + kGreen + std::to_string(hours) + "小时" + std::to_string(minutes) + "分钟" +
               kEnd + "内" + "\n";
    } else {
        out += std::string("在您快速战斗的") + kGreen + "两小时" + kEnd + "内\n";
    }
    out += std::string("您在地图") + kOrange + in.mapName + kEnd;
    out += std::string("战斗了") + kGreen + std::to_string(in.fightCount) + kEnd + "次\n";
    out += "总计获得奖励：\n";
    // A currency that did not drop, or dropped with count 0, gets no line; the star and fragment
    // loops below follow the same rule.
    if (t.coins) out += amountLine("金币：", t.coins);
    if (t.diamonds) out += amountLine("钻石：", t.diamonds);
    if (t.prestige) out += amountLine("声望：", t.prestige);
    if (t.experience) out += amountLine("经验：", t.experience);
    for (std::size_t q = 0; q < 5; ++q)
        if (t.star[q]) out += "获得：" + colorText(kStarNames[q], int(q + 1)) + "x" + std::to_string(t.star[q]) + "\n";
    // Fragments share one label for all qualities, so the colour alone tells them apart.
    for (std::size_t q = 0; q < 5; ++q)
        if (t.universal[q])
            out += "获得：" + colorText("装备万能碎片", int(q + 1)) + "x" + std::to_string(t.universal[q]) + "\n";
    out += "\n";
    if (in.equipmentFull) out += "<font family=@FONTNAME color='#FF0000'>装备背包已满</font>";
    return out;
}

IBaseDialog* FightReport::show(UIManager& ui, Variant variant, const std::string& text) {
    IBaseDialog* dialog = ui.ShowDialog(UIManager::FASTFIGHTDIALOG, true);
    auto* report = dynamic_cast<FastFightDialog*>(dialog);
    // A null dialog or one of another class goes back to the caller as it is, without title or
    // text.
    if (!report) return dialog;
    // The text and variant are captured by value, because the function can run after show has
    // returned.
    report->setInitFunction([report, variant, text] {
        report->setheadText(variant == Variant::FastFight ? 1 : 2);
        report->containText(text);
    });
    return dialog;
}

std::string FightReport::pveMapName(const CsvManager* tables, const UserData& user) {
    // No tables, no avatar or no matching section gives an empty name, and the report is still
    // written.
    if (!tables || !user.AvatarInfo) return {};
    const Pve* row = tables->getAppointData<Pve, "SectionID">(user.AvatarInfo->dwOfflineSectionID);
    return row ? std::string(row->SectionName()) : std::string();
}

FightReport::Input FightReport::offlineInput(const CsvManager* tables, const UserData& user, double nowSeconds) {
    Input in;
    in.variant = Variant::Offline;
    if (user.offlinereward) {
        in.drops = user.offlinereward->listDropItem;
        in.fightCount = user.offlinereward->dwFightCount;
    }
    in.mapName = pveMapName(tables, user);
    // nowSeconds must count seconds from the same origin as dwLeaveTime. Without avatar data the
    // time is 0 and the text reads 0 hours 0 minutes.
    in.awaySeconds = user.AvatarInfo ? nowSeconds - double(user.AvatarInfo->dwLeaveTime) : 0;
    in.equipmentFull = user.ifEquipmentFull();
    return in;
}

}  // namespace game
