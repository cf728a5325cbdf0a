#pragma once
#include <string>
#include <string_view>

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/platform/AlertView.h"
#include "runtime/platform/RecordingPhone.h"
#include "runtime/signal/Connection.h"

namespace rt {
class DisplayEngine;
}

namespace game {

// The desktop client as a phone of the configured platform: it takes on the platform's
// system while it lives and makes its stand-ins report what that platform's SDK would
// ("login success", "pay fail", ...), so the store login and the recharge can be walked by
// hand. The window's back key and focus reach the stand-ins as the phone's back key and
// throttle states.
class SimulatedPhone {
public:
    // A desktop system with a phone platform is simulated; any other leaves all as it is.
    static bool wanted(const std::string& platformName);
    // The system a platform runs on: "AND ..." or "IOS ...".
    static std::string systemOf(const std::string& platformName);

    SimulatedPhone(rt::RecordingPhone& phone, std::string platformName, rt::DisplayEngine* engine, rt::Loop& loop);
    ~SimulatedPhone();
    SimulatedPhone(const SimulatedPhone&) = delete;
    SimulatedPhone& operator=(const SimulatedPhone&) = delete;

    // One of "login success", "login fail", "pay success", "pay fail", "logout"; false for
    // an action the platform has no report for.
    bool act(std::string_view action);
    // Closes the open alert with that button index.
    bool closeAlert(const std::string& index) { return phone_.alerts.close(index); }
    void backKey();
    // "/phone buy <row id>": the recharge of that row, as the shop's recharge list starts it.
    std::function<bool(std::int32_t rowId)> onBuy;

private:
    rt::RecordingPhone& phone_;
    std::string platform_;
    std::string previousVersion_;
    int purchases_ = 0;
    rt::ConnectionBag connections_;
    std::unique_ptr<rt::AlertView> alertView_;
    bool console_ = false;
};

}  // namespace game
