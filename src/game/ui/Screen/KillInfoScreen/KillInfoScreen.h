#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/packets/classes/SBosswarPriorPeriodToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class Bosswar;
class CsvManager;
class FendraList;

// The report of the world boss's last fight ("spr_killInfoAll" of the library "boss"), a
// pop-up: the killer with its damage and reward, the boss's level and the fight's length,
// the lucky players, and one row for each of the three top damage dealers with two rewards.
// Setting the boss raises updateBossID.
class KillInfoScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "KillInfoScreen";
    static constexpr const char* kAssetGroup = "WorldBossScreen";
    static constexpr const char* kLayout = "boss";
    // Only three places have a label.
    static constexpr std::size_t kTopRows = 3;

    KillInfoScreen();

    std::shared_ptr<rt::Signal<>> updateBossID;

    // The boss's max HP at the reported level, by formula.
    static std::int64_t maxHp(std::int32_t bossId, std::int32_t level);
    // The Bosswar row of a place (1 to 3) or of the killer (4).
    static std::int32_t rewardRow(std::int32_t bossId, std::int32_t place);
    // One reward of a Bosswar row: its caption and its value; both empty when the row, the
    // position or the item is missing.
    struct Reward {
        std::string caption, value;
        std::int32_t quality = -1;  // an item's quality; -1 for a currency
        bool operator==(const Reward&) const = default;
    };
    static Reward reward(const CsvManager& csv, const Bosswar* row, std::size_t position, std::int32_t level);

    std::int32_t bossID() const { return bossID_; }
    void setBossID(std::int32_t id);
    void setTitle(const std::string& text);
    void setData(const SBosswarPriorPeriodToClient& report);

    // A shown row's texts by name (tests): place label, name, damage, rewards.
    struct TopRow {
        std::string type, name, damage, ty1, info1, ty2, info2;
        bool operator==(const TopRow&) const = default;
    };
    const std::vector<TopRow>& topRows() const { return top_; }
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<KiroSprite> rowSprite(std::size_t index, const std::string& symbol);
    void write(rt::TextField* caption, rt::TextField* value, const Reward& r);

    std::int32_t bossID_ = 0;
    rt::TextField* title_ = nullptr;
    FendraList* list_ = nullptr;
    std::vector<TopRow> top_;
    std::vector<std::int32_t> qualities_;  // per top row: the two rewards' item qualities
};

}  // namespace game
