#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/game/SalaryAwardData.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraButton;
class FendraList;

// The salary: "spr_SalaryAwardScreen" of the sign-in's library with the player's title in
// "one" (claim "Btn_xz", rewards "list") and the other titles in "list" (each "label_pw",
// "label_dj", "label_ch" and rewards "list"). Its claim button raises xzSignal.
class SalaryAwardScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "SalaryAwardScreen";
    static constexpr const char* kClaim = "领 取";
    static constexpr const char* kClaimed = "已领取";

    SalaryAwardScreen();

    std::shared_ptr<rt::Signal<>> xzSignal;
    std::int32_t state = 0;  // 0: today's salary not claimed yet

    // The titles, the player's first.
    void setCollection(std::vector<SalaryAwardData> titles);
    void update();

    FendraButton* claimButton() const { return claim_; }
    FendraList* list() const { return list_; }
    FendraList* topList() const { return topList_; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawTitle(const SalaryAwardData& title, const std::string& symbol);
    FendraButton* claim_ = nullptr;
    FendraList* list_ = nullptr;
    FendraList* topList_ = nullptr;
};

}  // namespace game
