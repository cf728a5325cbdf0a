#include "game/skill/effect/EffectData.h"

#include <charconv>
#include <cstdint>

#include "game/skill/TextPlaceCache.h"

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

namespace {

// The fields of an effect string, with the model and blend mode as places in it.
struct Split {
    std::uint32_t modelSize = 0, blendAt = 0, blendSize = 0;
    bool hasBlend = false;
    int fps = 8;
    double delay = 0, timer = 0;
};

Split splitOf(std::string_view effect) {
    Split s;
    std::string_view parts[5];
    int n = 0;
    for (std::size_t start = 0; n < 5;) {
        const auto end = effect.find('$', start);
        parts[n++] = effect.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    s.modelSize = std::uint32_t(parts[0].size());
    if (n >= 2) {
        s.hasBlend = true;
        s.blendAt = std::uint32_t(parts[1].data() - effect.data());
        s.blendSize = std::uint32_t(parts[1].size());
    }
    if (n >= 3) s.fps = int(numberOf(parts[2]));
    if (n >= 4) s.delay = numberOf(parts[3]) / 1000;
    if (n >= 5) s.timer = numberOf(parts[4]) / 1000;
    return s;
}

}  // namespace

EffectData::Fields EffectData::parse(std::string_view effect) {
    // The effect strings of the tables are read on every cast and hit: each is split once.
    thread_local TextPlaceCache<Split> splits;
    const Split s = splits.get(effect, splitOf);
    Fields f;
    f.model = effect.substr(0, s.modelSize);
    if (s.hasBlend) f.blendMode = effect.substr(s.blendAt, s.blendSize);
    f.fps = s.fps;
    f.delay = s.delay;
    f.timer = s.timer;
    return f;
}

void EffectData::initData(std::string_view effect, std::string_view kind, FightHP* targetFighter,
                          std::string_view skillName) {
    initData(parse(effect), kind, targetFighter, skillName);
}

void EffectData::initData(const Fields& f, std::string_view kind, FightHP* targetFighter, std::string_view skillName) {
    RecycledObject::initData();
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
