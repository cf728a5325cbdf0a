#include "game/skill/effect/EffectData.h"

#include <charconv>

namespace game {
namespace {

// The number at the front of a field; 0 for text that is no number. Whole numbers are the
// common case and the cheap one.
double numberOf(std::string_view s) {
    long long whole = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (r.ec == std::errc() && (r.ptr == s.data() + s.size() || *r.ptr != '.')) return double(whole);
    double v = 0;
    r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

}  // namespace

std::string_view EffectData::modelOf(std::string_view effect) { return effect.substr(0, effect.find('$')); }

EffectData::Fields EffectData::parse(std::string_view effect) {
    Fields f;
    std::string_view parts[5];
    int n = 0;
    for (std::size_t start = 0; n < 5;) {
        const auto end = effect.find('$', start);
        parts[n++] = effect.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    f.model = parts[0];
    if (n >= 2) f.blendMode = parts[1];
    if (n >= 3) f.fps = int(numberOf(parts[2]));
    if (n >= 4) f.delay = numberOf(parts[3]) / 1000;
    if (n >= 5) f.timer = numberOf(parts[4]) / 1000;
    return f;
}

void EffectData::initData(std::string_view effect, std::string_view kind, FightHP* targetFighter,
                          std::string_view skillName) {
    RecycledObject::initData();
    const Fields f = parse(effect);
    model.assign(f.model);
    blendMode.assign(f.blendMode);
    fps = f.fps;
    delay = f.delay;
    timer = f.timer;
    type.assign(model.starts_with('B') ? BIG : kind);
    target = targetFighter;
    skillname.assign(skillName);
}

void EffectData::destoryData() {
    target = nullptr;
    RecycledObject::destoryData();
}

}  // namespace game
