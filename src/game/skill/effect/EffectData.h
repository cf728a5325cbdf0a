#pragma once
#include <string>
#include <string_view>

#include "game/skill/RecycledObject.h"

namespace game {

class FightHP;

// One effect request, parsed from an effect string "model[$blend$fps[$delayMs[$timeMs]]]".
// Requests are pooled (RecyledObjectManager): initData starts from the defaults every
// time, so a reused request never carries the values of its previous use.
class EffectData : public RecycledObject {
public:
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view FLY = "fly";
    static constexpr std::string_view BUFF = "buff";
    static constexpr std::string_view WORD = "word";
    static constexpr std::string_view BIG = "big";

    // What an effect string says, without making a request: the skill results read the
    // delay and the hit time before the request is due.
    struct Fields {
        std::string_view model;
        std::string_view blendMode = "auto";
        int fps = 8;
        double delay = 0;  // seconds
        double timer = 0;  // seconds
    };
    static Fields parse(std::string_view effect);
    // The model name of an effect string: the text before its first "$".
    static std::string_view modelOf(std::string_view effect);

    std::string model;
    std::string type{NORMAL};
    FightHP* target = nullptr;  // the fighter a flying effect flies to
    std::string blendMode = "auto";
    int fps = 8;
    double delay = 0;  // seconds
    double timer = 0;  // seconds
    std::string skillname;

    // A model name beginning with "B" is a big effect whatever kind is asked for.
    void initData(std::string_view effect, std::string_view kind, FightHP* targetFighter = nullptr,
                  std::string_view skillName = {});
    // The same from the parse of the effect string.
    void initData(const Fields& effect, std::string_view kind, FightHP* targetFighter = nullptr,
                  std::string_view skillName = {});
    void destoryData() override;
};

}  // namespace game
