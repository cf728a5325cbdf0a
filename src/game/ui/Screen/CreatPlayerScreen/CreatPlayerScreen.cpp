/*
 * Builds the character creation form and makes up names from the rows of a table. setSources must
 * run before initialize, which sorts the rows into three lists and then puts a first random name
 * into the input.
 */
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraTextInput.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Randomname.h"

namespace game {

CreatPlayerScreen::CreatPlayerScreen() : BaseScreen(NAME, "LoginScreen") {
    creatPlayerSignal = creatSignal<std::string>();
}

void CreatPlayerScreen::setSources(const CsvManager* tables, ArrayUtils::Random random) {
    tables_ = tables;
    // An empty function keeps the source already set, at first defaultRandom.
    if (random) random_ = std::move(random);
}

void CreatPlayerScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_CreatPlayerScreen");
    if (tables_)
        if (const auto* rows = tables_->getTargetArr<Randomname>())
            for (const Randomname& r : *rows) {
                auto& list = r.SORT() == 1 ? familyNames_ : r.SORT() == 2 ? nameParts_ : givenNames_;
                // The choice above sends every value other than 1 and 2 to givenNames_, so this
                // test is what keeps a row with SORT 4 out.
                if (r.SORT() >= 1 && r.SORT() <= 3) list.emplace_back(r.NAME());
            }
    okButton = find<FendraButton>("Btn_ok");
    randomButton = find<FendraButton>("Btn_random");
    nameInput = find<FendraTextInput>("nameInput");
    if (nameInput) nameInput->setMaxChars(kMaxChars);
    // Has to follow the sorting of the rows and the lookup of the input.
    fillRandomName();
    onTap(randomButton, [this] { fillRandomName(); });
    onTap(okButton, [this] { creatPlayerSignal->dispatch(nameInput ? nameInput->text() : std::string()); });
}

std::string CreatPlayerScreen::pick(const std::vector<std::string>& list) const {
    if (list.empty()) return {};
    const auto i = static_cast<std::size_t>(random_() * double(list.size()));
    // With four names 0.5 gives index 2; a random value of exactly 1 would give 4, which is cut to
    // 3.
    return list[std::min(i, list.size() - 1)];
}

std::string CreatPlayerScreen::randomName() const {
    // The two middle parts are picked independently and may be equal.
    if (random_() > 0.5) return pick(familyNames_) + pick(nameParts_) + pick(nameParts_);
    return pick(familyNames_) + pick(givenNames_);
}

void CreatPlayerScreen::fillRandomName() {
    if (nameInput) nameInput->setText(randomName());
}

}  // namespace game
