#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "game/utils/ArrayUtils.h"
#include "runtime/signal/Signal.h"

namespace game {

class CsvManager;
class FendraButton;
class FendraTextInput;

// The character creation: "nameInput" (10 characters), "Btn_random" for another random
// name and "Btn_ok" of "spr_CreatPlayerScreen" (layout library "login"). It raises
// creatPlayerSignal with the input's text as it stands on every press of "Btn_ok".
class CreatPlayerScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "CreatPlayerScreen";
    static constexpr const char* kLayout = "login";
    static constexpr int kMaxChars = 10;

    CreatPlayerScreen();

    std::shared_ptr<rt::Signal<std::string>> creatPlayerSignal;
    FendraButton* okButton = nullptr;
    FendraButton* randomButton = nullptr;
    FendraTextInput* nameInput = nullptr;
    std::int32_t _HeadPic = 0;

    // Where the name parts come from; set by the mediator before the screen is built.
    void setSources(const CsvManager* tables, ArrayUtils::Random random);
    // A new random name: family name and two given-name parts (r above 0.5) or family
    // name and a whole given name, each part a uniform pick from its list.
    std::string randomName() const;
    // Puts a new random name into the input.
    void fillRandomName();

protected:
    void initialize() override;

private:
    std::string pick(const std::vector<std::string>& list) const;
    const CsvManager* tables_ = nullptr;
    ArrayUtils::Random random_ = ArrayUtils::defaultRandom;
    std::vector<std::string> familyNames_, nameParts_, givenNames_;
};

}  // namespace game
