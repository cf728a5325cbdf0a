#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraList;
class KiroSprite;
class TimeLabel;

// The arena ("spr_pvpScreen" of the library "Pve"): the player's own row among the
// opponents of the list reply in "List_map", the fights left in "label_count" and the
// countdown to the next full hour in "label_time". A row's "Btn_tz" (challenge) or
// "Btn_ck" (look at the heroes) raises tzSignal(record, button name).
class PvpScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "PvpScreen";
    static constexpr const char* kAssetGroup = "PveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kChallenge = "Btn_tz";
    static constexpr const char* kLook = "Btn_ck";
    static constexpr std::int32_t kShownRankCap = 10000;

    PvpScreen();

    std::shared_ptr<rt::Signal<const SOfflinePlayerInfoPvpToClient&, const std::string&>> tzSignal;
    std::int32_t MyPVPSocer = 0;
    std::int32_t MyPVPCount = 0;

    // A row ranked r can be challenged from rank m: above it, and within 5 places or
    // outside the first ten.
    static bool challengeable(std::int32_t m, std::int32_t r) { return r < m && (m - r <= 5 || r > 10); }

    void setCollection(std::vector<SOfflinePlayerInfoPvpToClient> rows);
    // Fights left and the countdown, from the player state.
    void update();

    // One row drawn as the list draws it (its buttons raise tzSignal).
    std::shared_ptr<KiroSprite> rowSprite(const SOfflinePlayerInfoPvpToClient& row, const std::string& symbol);
    const std::vector<SOfflinePlayerInfoPvpToClient>& rows() const { return rows_; }
    FendraList* list() const { return list_; }
    rt::TextField* countLabel() const { return count_; }
    rt::TextField* timeLabel() const { return time_; }

protected:
    void initialize() override;

private:
    FendraList* list_ = nullptr;
    rt::TextField* count_ = nullptr;
    rt::TextField* time_ = nullptr;
    std::shared_ptr<TimeLabel> countdown_;
    std::vector<SOfflinePlayerInfoPvpToClient> rows_;
};

}  // namespace game
