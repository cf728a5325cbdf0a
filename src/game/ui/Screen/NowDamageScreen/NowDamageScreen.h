#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/packets/classes/SBossRankInfo.h"
#include "game/ui/base/BaseScreen.h"

namespace rt {
class TextField;
}

namespace game {

class FendraList;

// The world boss's damage ranking ("spr_nowDamgeScreen" of the library "boss"), a pop-up:
// one row per ranked player, its place by position, its name and its damage with its share
// of MaxHP.
class NowDamageScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "NowDamageScreen";
    static constexpr const char* kAssetGroup = "WorldBossScreen";
    static constexpr const char* kLayout = "boss";

    NowDamageScreen();

    // The share of the pop-ups: one decimal, but "0.0" reads "0" and "100.0" reads "100".
    static std::string share(std::int64_t damage, std::int64_t maxHp);
    // The damage, "(", its share, "%)".
    static std::string damageText(std::int64_t damage, std::int64_t maxHp);

    std::int32_t MaxHP = 0;
    void setTitle(const std::string& text);
    void setRows(std::vector<SBossRankInfo> rows);
    const std::vector<SBossRankInfo>& rows() const { return rows_; }
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<KiroSprite> rowSprite(std::size_t index, const std::string& symbol);

    rt::TextField* title_ = nullptr;
    FendraList* list_ = nullptr;
    std::vector<SBossRankInfo> rows_;
};

}  // namespace game
