#pragma once
#include <cstdint>

namespace game {

// Modifiers of the board; only AngerLonger is read (it lengthens the combo fight, in ms).
class SkillData {
public:
    std::int32_t Immunity = 0;
    std::int32_t AngerLonger = 0;
    std::int32_t Irritability = 0;
    std::int32_t AdditionalAnger = 0;
    bool Frozen = false;
    void init() {
        Immunity = AngerLonger = Irritability = AdditionalAnger = 0;
        Frozen = false;
    }
};

}  // namespace game
