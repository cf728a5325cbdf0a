#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/EquipmentNature.h"

namespace game {

// Readers of the cell forms the tables use. All are total: malformed parts read as 0 or are
// left out, never fail.
class CsvCells {
public:
    // "$"-separated list; an empty cell is an empty list.
    static std::vector<std::string_view> list(std::string_view cell);
    static std::vector<std::int32_t> intList(std::string_view cell);

    // "a~b": an attribute pair (stat id, value) or a price / reward (item id, amount).
    struct Pair {
        std::int32_t first = 0;
        std::int32_t second = 0;
        bool operator==(const Pair&) const = default;
    };
    static std::optional<Pair> pair(std::string_view text);
    // "$" list of pairs; entries without "~" are left out.
    static std::vector<Pair> pairList(std::string_view cell);
    // The same pairs handed to `f` one by one, in cell order, without a list.
    template <class F>
    static void forEachPair(std::string_view cell, F&& f) {
        while (!cell.empty()) {
            const std::size_t end = cell.find('$');
            if (auto p = pair(cell.substr(0, end))) f(*p);
            if (end == std::string_view::npos) break;
            cell.remove_prefix(end + 1);
        }
    }
    // An attribute list into a stat vector (a stat named twice keeps its last value; ids
    // outside 1..14 change nothing).
    static EquipmentNature attributes(std::string_view cell);

    // "a&b": a count of a + b x the player's level.
    struct Amount {
        std::int32_t base = 0;
        std::int32_t perLevel = 0;
        std::int64_t at(std::int32_t level) const { return std::int64_t(base) + std::int64_t(perLevel) * level; }
    };
    static Amount amount(std::string_view text);

    // Six ":"-separated fields: year less 2000, month, day, hour, minute, second (a duration
    // uses the day field for days). Missing fields read 0.
    struct ColonTime {
        std::array<std::int32_t, 6> fields{};
        std::int32_t year() const { return 2000 + fields[0]; }
        std::int32_t month() const { return fields[1]; }
        std::int32_t day() const { return fields[2]; }
        std::int64_t timeOfDaySeconds() const { return std::int64_t(fields[3]) * 3600 + fields[4] * 60 + fields[5]; }
        std::int64_t durationSeconds() const { return std::int64_t(fields[2]) * 86400 + timeOfDaySeconds(); }
    };
    static ColonTime colonTime(std::string_view text);

    // Effect text: name [$ blend $ fps [$ delay ms [$ duration ms]]].
    struct Effect {
        std::string name;
        std::string blendMode = "auto";
        std::int32_t fps = 8;
        std::optional<std::int32_t> delayMs;
        std::optional<std::int32_t> durationMs;
        // Names beginning with "B" play as large effects.
        bool large() const { return !name.empty() && name.front() == 'B'; }
    };
    // No effect for an empty cell.
    static std::optional<Effect> effect(std::string_view text);

    // Skill-result text: results separated by "|", each name[:arg$arg...].
    struct SkillResult {
        enum class Kind { ChangeHp, AddBuff, ChangeNature, Vertigo, Resurrection, Damage, Unknown };
        Kind kind = Kind::Unknown;
        std::string name;  // lower-cased
        std::vector<std::string> args;
    };
    // Unknown names come back as Kind::Unknown for the caller to report.
    static std::vector<SkillResult> skillResults(std::string_view text);

    // Target rule codes of FriendlyTarget and EnemyTarget.
    enum class TargetRule {
        OneRandom = 0, All = 1, OneFront = 2, OneBack = 3, FrontRowFirst = 4, BackRowFirst = 5,
        Column = 6, TwoRandom = 7, ThreeRandom = 8, Caster = 9,
    };
    static std::optional<TargetRule> targetRule(std::int32_t code);
};

}  // namespace game
