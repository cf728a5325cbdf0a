/*
 * Turns a skill's target rule into an ordered list of fighters. Except for Self, the battle's list
 * is first cut down to living fighters of the wanted side, who are then drawn at random or looked
 * up by slot. Slots run from 1 to 6, with 1 to 3 in front and 4 to 6 behind. The returned pointers
 * own nothing.
 */
#include "game/skill/FightTargets.h"

#include <array>
#include <initializer_list>

#include "game/skill/FightHP.h"
#include "game/skill/FightRandom.h"

namespace game {
namespace {

using Slots = std::array<int, 6>;
// By the attacker's column (slot 1/4, 2/5, 3/6).
constexpr std::array<Slots, 3> kFront = {{{1, 2, 3, 4, 5, 6}, {2, 3, 1, 5, 6, 4}, {3, 1, 2, 6, 4, 5}}};
constexpr std::array<Slots, 3> kBack = {{{4, 5, 6, 1, 2, 3}, {5, 6, 4, 2, 3, 1}, {6, 4, 5, 3, 2, 1}}};
constexpr std::array<std::array<int, 3>, 3> kColumns = {{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}};

// The first candidate in list order standing in `slot`.
FightHP* inSlot(const std::vector<FightHP*>& candidates, int slot) {
    for (FightHP* f : candidates)
        if (f->pos == slot) return f;
    return nullptr;
}

// The fighters a set of slots yields, slot by slot.
std::vector<FightHP*> fromSet(const std::vector<FightHP*>& candidates, std::initializer_list<int> set) {
    std::vector<FightHP*> out;
    out.reserve(set.size());
    for (int slot : set)
        if (FightHP* f = inSlot(candidates, slot)) out.push_back(f);
    return out;
}

// Drops random fighters until `keep` are left, so the rest stay in list order. Cutting five to two
// costs three draws and a list already short enough costs none, which a seeded replay depends on.
std::vector<FightHP*> keepRandom(std::vector<FightHP*> candidates, std::size_t keep, FightRandom& random) {
    while (candidates.size() > keep) candidates.erase(candidates.begin() + random.index(int(candidates.size())));
    return candidates;
}

}  // namespace

std::vector<FightHP*> FightTargets::select(int rule, FightHP& attacker, std::string_view side,
                                           const std::vector<std::shared_ptr<FightHP>>& all, FightRandom& random) {
    // Answered ahead of the filter, so neither the side nor the attacker's hit points matter here.
    if (rule == Self) return {&attacker};
    // One allocation per selection: two run on every cast.
    std::vector<FightHP*> candidates;
    candidates.reserve(all.size());
    for (const auto& f : all)
        if (f && FightHP::sameSide(f->type, side) && f->hp() > 0) candidates.push_back(f.get());
    if (candidates.empty()) return {};
    // Slot 5 gives (5 - 1) % 3 = 1. Adding 3 keeps the index from going negative: slot 0 gives -1,
    // then 2.
    const int column = ((attacker.pos - 1) % 3 + 3) % 3;
    switch (rule) {
        case OneRandom: return {candidates[std::size_t(random.index(int(candidates.size())))]};
        case All: return candidates;
        case FrontOne:
        case BackOne:
            for (int slot : (rule == FrontOne ? kFront : kBack)[std::size_t(column)])
                if (FightHP* f = inSlot(candidates, slot)) return {f};
            return {};
        case FrontRow:
        case BackRow: {
            auto first = fromSet(candidates, rule == FrontRow ? std::initializer_list<int>{1, 2, 3}
                                                              : std::initializer_list<int>{4, 5, 6});
            // The other row is taken only when nobody stands in the wanted one; the two are never
            // mixed.
            if (!first.empty()) return first;
            return fromSet(candidates, rule == FrontRow ? std::initializer_list<int>{4, 5, 6}
                                                        : std::initializer_list<int>{1, 2, 3});
        }
        case Column:
            for (int c : kColumns[std::size_t(column)]) {
                auto set = fromSet(candidates, {c, c + 3});
                if (!set.empty()) return set;
            }
            return {};
        case TwoRandom: return keepRandom(std::move(candidates), 2, random);
        case ThreeRandom: return keepRandom(std::move(candidates), 3, random);
        default: return {};
    }
}

}  // namespace game
