#pragma once
#include <cstdint>
#include <string>

#include "game/ui/Screen/MapScreen/MapScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class Map;

// The checkpoint map's requests by the type of its section: a storehouse dungeon's fight
// (the storehouse battle entry), give-up (44_9, after a dialog) and award (44_7); an
// exploration dungeon's fight, give-up (34_13) and award (34_11); a chapter's fight, sweeps
// (one a second, until the count runs out or one does not run), perfect-clear claim (28_6)
// and the offers to claim it and to go on to the next chapter. Rows are drawn again 100 ms
// after each show.
class MapScreenMediator : public BaseScreenMediatorOf<MapScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    static constexpr std::int64_t kRedrawMs = 100;
    static constexpr std::int64_t kSweepGapMs = 1000;
    static constexpr double kOfferDelaySec = 0.1;
    static constexpr const char* kNoCountText = "主人，关卡可用次数不足了。";
    void onInit() override;

private:
    void subscribe() override;
    void onBtn(const std::string& name, std::int32_t mapId);
    void onAward();
    void giveUpStorehouse();
    // Draws the rows again; a chapter then offers its claim, else (when isOpen) the next
    // chapter once it is passed.
    void refresh(bool isOpen);
    void offerClaim();
    void offerNext();
    void onSweep(std::int32_t mapId, std::int32_t count);
    void sweep();
    void closeMap();
    // Stamina left for a fight; without it the stamina purchase is offered.
    bool hasStamina();

    const Map* sdMap_ = nullptr;
    std::int32_t sdCount_ = 0;
};

}  // namespace game
