/*
 * Shows the old and new best rank with the places gained and the award, which it works out itself
 * from the two ranks. setDate can be called again for each show, as it overwrites all four texts.
 */
#include "game/ui/PopScreen/RecordUpScreen.h"

#include <algorithm>
#include <string>

#include "game/components/KiroSprite.h"
#include "game/ui/base/FirstLoadLayout.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"

namespace game {

void RecordUpScreen::initialize() {
    BaseUI::initialize();
    buildLayout(FirstLoadLayout::kLibrary, "spr_RecordUP");
    close_ = find<rt::Button>("btn_Close");
    onTap(close_, [this] { close(); });
}

rt::TextField* RecordUpScreen::text(const char* name) const { return find<rt::TextField>(name); }

std::int32_t RecordUpScreen::award(std::int32_t previous, std::int32_t now) {
    std::int64_t a = 0, b = 0;
    if (previous >= 100 && now >= 100) {
        // Whole division drops an odd place: 205 to 200 gives 2.
        a = (std::int64_t(previous) - now) / 2;
    } else if (previous < 100 && now < 100) {
        b = std::int64_t(previous) - now;
    } else {
        // The climb crosses 100, so it is split there: 110 to 97 gives a = 5 and b = 3, together 5
        // + 15 = 20.
        a = (std::int64_t(previous) - 100) / 2;
        b = 100 - std::int64_t(now);
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(kMaxAward, a + 5 * b));
}

void RecordUpScreen::setDate(std::int32_t previous, std::int32_t now) {
    auto set = [this](const char* name, const std::string& value) {
        if (auto* t = text(name)) t->setText(value);
    };
    set("Record", std::to_string(previous));
    set("RecordUp", std::to_string(now));
    set("RecordUpNum", std::to_string(std::int64_t(previous) - now) + "）");
    set("Award", std::to_string(award(previous, now)));
}

}  // namespace game
