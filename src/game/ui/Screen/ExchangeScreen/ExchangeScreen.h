#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class Exchange;
class FendraList;
class Operation;
class Recharge;
class TimeLabel;
class SExchangeInfoToClient;

// One exchange activity of the hub ("spr_exchangeScreen" of the library "Active"): the
// Operation's Exchange rows in "list" (cost "icon", rewards "list", claims left
// "label_count", claim "Btn_dh"), and a header: "sm_1" with the window's time, the
// description and the recharged total, or on the month card (1011) "sm_2" with its days
// left ("dayTime") and "btn_gm". A claim raises DHSignal with the row and the button's
// label; the card's purchase chongzhiSignal with Recharge row 2001.
class ExchangeScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ExchangeScreen";
    static constexpr const char* kLayout = "Active";
    static constexpr const char* _czlabel = "充值";
    static constexpr const char* kClaim = "领取";
    static constexpr std::int32_t kFirstRecharge = 1002;
    static constexpr std::int32_t kDaily = 1008;
    static constexpr std::int32_t kMonthCard = 1011;
    static constexpr std::int32_t kMonthCardRecharge = 2001;

    ExchangeScreen();

    const Operation* operaiton = nullptr;
    std::shared_ptr<rt::Signal<const Exchange*, std::string>> DHSignal;
    std::shared_ptr<rt::Signal<const Recharge*>> chongzhiSignal;

    void setOperaiton();
    void updateList();

    // What a row shows and allows: claims left, the button's state and its label (none:
    // the layout's).
    struct RowState {
        std::string count;
        bool enabled = false;
        bool selected = false;
        std::optional<std::string> label;
        bool operator==(const RowState&) const = default;
    };
    static RowState rowState(const Exchange& row, const SExchangeInfoToClient* record, std::int32_t operationID,
                             std::int64_t have, std::int64_t need, std::int32_t monthDays, std::int32_t countConsumption);
    // Whole days of month card left from today's local midnight (seconds), never below 0.
    static std::int32_t monthDays(std::int32_t finishTime, std::int64_t dayStart);
    // The cost of a row: the item (0 for a non-item cost) and the count; a count that does
    // not read as a number is 0, with one "Csv" line.
    static std::pair<std::int32_t, std::int64_t> cost(const Exchange& row);

    std::int32_t days() const { return days_; }
    FendraList* list() const { return list_; }
    const std::vector<const Exchange*>& rows() const { return rows_; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawRow(const Exchange& row, const std::string& symbol, rt::ConnectionBag& taps);
    const SExchangeInfoToClient* recordOf(std::int32_t exchangeID) const;

    FendraList* list_ = nullptr;
    std::vector<const Exchange*> rows_;
    std::int32_t days_ = 0;
    std::shared_ptr<TimeLabel> countdown_;
    const Recharge* card_ = nullptr;
};

}  // namespace game
