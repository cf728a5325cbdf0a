#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EffectTarget;

// One effect request, parsed from an effect string "model[$blend$fps[$delayMs[$timeMs]]]".
// Requests are pooled: `initData` starts from the defaults every time, so a reused request
// never carries the values of its previous use.
class EffectData {
public:
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* FLY = "fly";
    static constexpr const char* BUFF = "buff";
    static constexpr const char* WORD = "word";
    static constexpr const char* BIG = "big";

    std::string model;
    std::string type = NORMAL;
    EffectTarget* target = nullptr;  // the fighter a flying effect flies to (a FightHP)
    std::string blendMode = "auto";
    int fps = 8;
    double delay = 0;  // seconds
    double timer = 0;  // seconds
    std::string skillname;
    bool enabled = false;

    // A model name beginning with "B" is a big effect whatever kind is asked for.
    void initData(std::string_view effect, std::string_view kind, EffectTarget* targetFighter = nullptr,
                  std::string_view skillName = {});
    void destoryData() { enabled = false; }

    // The model name of an effect string: the text before its first "$".
    static std::string_view modelOf(std::string_view effect);
};

// The free list of effect requests: taken by the skill results, given back by the layer
// that played them in the same frame.
class EffectDataPool {
public:
    EffectData* take();
    void give(EffectData* data);
    std::size_t idle() const { return free_.size(); }
    std::size_t made() const { return all_.size(); }

private:
    std::vector<std::unique_ptr<EffectData>> all_;
    std::vector<EffectData*> free_;
};

}  // namespace game
