#include "game/skill/effect/EffectData.h"

#include <charconv>

namespace game {

namespace {

// Whole numbers only; anything else keeps the default.
int wholeNumber(std::string_view s, int fallback) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() ? v : fallback;
}

}  // namespace

std::string_view EffectData::modelOf(std::string_view effect) { return effect.substr(0, effect.find('$')); }

void EffectData::initData(std::string_view effect, std::string_view kind, EffectTarget* targetFighter,
                          std::string_view skillName) {
    *this = EffectData();
    enabled = true;
    type = std::string(kind);
    target = targetFighter;
    skillname = std::string(skillName);
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        auto end = effect.find('$', start);
        fields.push_back(effect.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    model = std::string(fields[0]);
    if (fields.size() > 1 && !fields[1].empty()) blendMode = std::string(fields[1]);
    if (fields.size() > 2) fps = wholeNumber(fields[2], fps);
    if (fields.size() > 3) delay = wholeNumber(fields[3], 0) / 1000.0;
    if (fields.size() > 4) timer = wholeNumber(fields[4], 0) / 1000.0;
    if (!model.empty() && model[0] == 'B') type = BIG;
}

EffectData* EffectDataPool::take() {
    if (free_.empty()) {
        all_.push_back(std::make_unique<EffectData>());
        return all_.back().get();
    }
    EffectData* d = free_.back();
    free_.pop_back();
    return d;
}

void EffectDataPool::give(EffectData* data) {
    if (!data) return;
    data->destoryData();
    free_.push_back(data);
}

}  // namespace game
