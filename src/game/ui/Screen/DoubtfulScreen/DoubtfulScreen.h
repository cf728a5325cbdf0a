#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/Screen/DoubtfulScreen/Droper.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class HeroFightInfo;

// The formation ("spr_main" of library "Doubtful"): the six line-up positions as hero
// cards on one field and the line-up's fight value, counted up on every fill. Dragging a
// position onto another raises changePos; a tap on an empty position that may be filled
// raises huanjiangSignal, on a filled one dropTriggeredSignal; "fj_0".."fj_3" raise fjSignal.
class DoubtfulScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "DoubtfulScreen";
    static constexpr const char* kLayout = "Doubtful";
    static constexpr int kPositions = 6;

    DoubtfulScreen();
    ~DoubtfulScreen() override;

    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> changePos;
    std::shared_ptr<rt::Signal<std::int32_t>> huanjiangSignal;
    std::shared_ptr<rt::Signal<std::int32_t>> dropTriggeredSignal;
    std::shared_ptr<rt::Signal<>> fjSignal;

    // Fills the six positions from the line-up heroes and counts the fight value up from 0.
    void setHeroPos(const std::vector<std::shared_ptr<HeroFightInfo>>& heroes);

    Droper* position(int i) const { return i >= 0 && i < kPositions ? dropers_[std::size_t(i)].get() : nullptr; }
    std::int32_t fighterNum = 0;
    double fighterNumTemp = 0;

protected:
    void initialize() override;

private:
    Droper* positionAt(rt::Point global) const;

    Droper::Drag drag_;
    std::array<std::shared_ptr<Droper>, kPositions> dropers_;
};

}  // namespace game
