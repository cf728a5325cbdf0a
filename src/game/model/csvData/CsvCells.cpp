/*
 * Turns the compact text of table cells into lists, pairs, amounts, times, effects and skill
 * results. Most readers cut the text with one shared splitter and pass the numeric parts to
 * CsvValue::toInt32; pairs and amounts cut at their first separator instead. No state is kept
 * between calls. The lists of views point into the caller's text, while effects and skill results
 * copy their strings.
 */
#include "game/model/csvData/CsvCells.h"

#include "game/model/csvData/CsvValue.h"

namespace game {
namespace {

// Keeps empty parts: "a$$b" gives "a", "" and "b", and "a$" gives "a" and "". Only wholly empty
// text gives no parts.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    if (s.empty()) return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) return out;
        start = p + 1;
    }
}

}  // namespace

std::vector<std::string_view> CsvCells::list(std::string_view cell) { return split(cell, '$'); }

std::vector<std::int32_t> CsvCells::intList(std::string_view cell) {
    std::vector<std::int32_t> out;
    for (auto part : split(cell, '$')) out.push_back(CsvValue::toInt32(part));
    return out;
}

std::optional<CsvCells::Pair> CsvCells::pair(std::string_view text) {
    std::size_t p = text.find('~');
    if (p == std::string_view::npos) return std::nullopt;
    return Pair{CsvValue::toInt32(text.substr(0, p)), CsvValue::toInt32(text.substr(p + 1))};
}

std::vector<CsvCells::Pair> CsvCells::pairList(std::string_view cell) {
    std::vector<Pair> out;
    forEachPair(cell, [&out](const Pair& p) { out.push_back(p); });
    return out;
}

EquipmentNature CsvCells::attributes(std::string_view cell) {
    EquipmentNature n;
    // Pairs are applied in cell order, so with "1~5$1~8" stat 1 ends at 8.
    for (const Pair& p : pairList(cell)) n.SetValue(p.first, CsvValue(p.second));
    return n;
}

CsvCells::Amount CsvCells::amount(std::string_view text) {
    std::size_t p = text.find('&');
    // Without "&" the amount does not grow with level. "100&5" gives base 100 and 5 per level,
    // which is 150 at level 10.
    if (p == std::string_view::npos) return {CsvValue::toInt32(text), 0};
    return {CsvValue::toInt32(text.substr(0, p)), CsvValue::toInt32(text.substr(p + 1))};
}

CsvCells::ColonTime CsvCells::colonTime(std::string_view text) {
    ColonTime t;
    auto parts = split(text, ':');
    // Bounded on both sides: short text leaves the remaining fields at 0, and parts after the
    // sixth are ignored.
    for (std::size_t i = 0; i < parts.size() && i < t.fields.size(); ++i) t.fields[i] = CsvValue::toInt32(parts[i]);
    return t;
}

std::optional<CsvCells::Effect> CsvCells::effect(std::string_view text) {
    // Past this check the split has at least one part, so parts[0] exists.
    if (text.empty()) return std::nullopt;
    auto parts = split(text, '$');
    Effect e;
    e.name = std::string(parts[0]);
    if (parts.size() > 1) e.blendMode = std::string(parts[1]);
    // Parts that are absent keep the defaults: "hit$add$12" sets 12 fps and leaves delay and
    // duration unset.
    if (parts.size() > 2) e.fps = CsvValue::toInt32(parts[2]);
    if (parts.size() > 3) e.delayMs = CsvValue::toInt32(parts[3]);
    if (parts.size() > 4) e.durationMs = CsvValue::toInt32(parts[4]);
    return e;
}

std::vector<CsvCells::SkillResult> CsvCells::skillResults(std::string_view text) {
    using Kind = SkillResult::Kind;
    std::vector<SkillResult> out;
    for (auto part : split(text, '|')) {
        if (part.empty()) continue;
        SkillResult r;
        std::size_t colon = part.find(':');
        // With no colon this takes the whole part. "AddBuff:12$3|Vertigo" gives addbuff with
        // arguments "12" and "3", then vertigo with none.
        std::string_view name = part.substr(0, colon);
        for (char c : name) r.name.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        if (colon != std::string_view::npos)
            for (auto a : split(part.substr(colon + 1), '$')) r.args.emplace_back(a);
        if (r.name == "changehp") r.kind = Kind::ChangeHp;
        else if (r.name == "addbuff") r.kind = Kind::AddBuff;
        else if (r.name == "changenature") r.kind = Kind::ChangeNature;
        else if (r.name == "vertigo") r.kind = Kind::Vertigo;
        else if (r.name == "resurrection") r.kind = Kind::Resurrection;
        else if (r.name == "damage") r.kind = Kind::Damage;
        out.push_back(std::move(r));
    }
    return out;
}

std::optional<CsvCells::TargetRule> CsvCells::targetRule(std::int32_t code) {
    // The cast is unchecked, so this range must match the enum's values, 0 to 9.
    if (code < 0 || code > 9) return std::nullopt;
    return TargetRule(code);
}

}  // namespace game
