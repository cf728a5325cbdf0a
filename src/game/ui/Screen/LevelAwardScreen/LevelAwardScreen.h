#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game/LevelAwardData.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class FendraList;

// The level gifts: "spr_LevelAwardScreen" of the sign-in's library with the top gift in
// "one" (claim "Btn_xz", "label", rewards "list") and the others in "list" (each "label",
// the claimed mark "yilingqu" and rewards "list"). Its claim button raises xzSignal.
class LevelAwardScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "LevelAwardScreen";
    static constexpr const char* kClaim = "领  取";
    static constexpr const char* kClaimed = "已领取";
    static constexpr const char* kNotReached = "未达成";

    LevelAwardScreen();

    std::shared_ptr<rt::Signal<>> xzSignal;

    // The gifts, the top one first; `isNoAward`: every gift is claimed.
    void setCollection(std::vector<LevelAwardData> gifts, bool isNoAward, std::int32_t playerLevel);
    static std::string giftText(std::int32_t lv) { return std::to_string(lv) + "级升级礼包"; }

    FendraButton* claimButton() const { return claim_; }
    FendraList* list() const { return list_; }
    rt::TextField* topText() const { return top_; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawGift(const LevelAwardData& gift, const std::string& symbol);
    FendraButton* claim_ = nullptr;
    FendraList* list_ = nullptr;
    FendraList* topList_ = nullptr;
    rt::TextField* top_ = nullptr;
    std::int32_t topLv_ = 0;
};

}  // namespace game
