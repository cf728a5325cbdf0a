#pragma once
// What a picker or list row shows in its stat box, as a player reads it.
#include <string>

#include "game/components/KiroSprite.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"

namespace herotest {

// The values of the stat rows in a picker or list row's box "info", "|" between them,
// each followed by "(outside)" unless it lies within the row's background "back".
inline std::string statBox(game::KiroSprite& row) {
    auto* box = row.optionalChild<game::KiroSprite>("info");
    auto* back = row.optionalChild<rt::DisplayObject>("back");
    if (!box || !back) return "<no box>";
    const rt::Rectangle area = back->getBounds(nullptr);
    std::string out;
    for (const auto& info : box->children()) {
        auto* stats = dynamic_cast<rt::DisplayObjectContainer*>(info.get());
        if (!stats) continue;
        for (const auto& stat : stats->children()) {
            auto* k = dynamic_cast<game::KiroSprite*>(stat.get());
            auto* label = k ? k->getTextField("label") : nullptr;
            if (!label) continue;
            const rt::Rectangle b = k->getBounds(nullptr);
            const bool inside = b.x >= area.x && b.y >= area.y && b.x + b.width <= area.x + area.width &&
                                b.y + b.height <= area.y + area.height;
            out += (out.empty() ? "" : "|") + label->text() + (inside ? "" : "(outside)");
        }
    }
    return out;
}

// Stat values as the row should show them: "<br>" between them becomes "|".
inline std::string asRows(std::string values) {
    for (std::size_t at; (at = values.find("<br>")) != std::string::npos;) values.replace(at, 4, "|");
    return values;
}

}  // namespace herotest
