#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/network/impl/GNetService.h"
#include "game/network/impl/MessageListener.h"
#include "game/network/impl/RequestUi.h"
#include "runtime/signal/Signal.h"
#include "runtime/tween/TweenManager.h"

namespace game {

// What the request helper works with; all of it outlives every helper.
struct RequestContext {
    GNetService& net;
    RequestUi& ui;
    NetMessageCounter& counter;
    rt::Signal<>& socketCloseSignal;  // a lost connection ends every wait
    rt::TweenManager& tweens;         // waits run on tween time: they stand still at time scale 0
    std::function<double()> timeoutSeconds = [] { return 99999.0; };
};

// Sends a request, listens for its reply key, optionally blocks input while the reply is
// awaited (with "通讯中。" after one second), gives up with a toast after the time-out and
// checks result codes. One instance per owner (a command or a screen mediator); the
// listeners it adds are the owner's and go with RemoveMessageListenerFunc. A request the
// service refuses shows a toast instead and waits for nothing: no listener, no blocker.
class RequestHelper {
public:
    static constexpr const char* kDelayName = "delayModel";
    static constexpr const char* kWaitingText = "通讯中。";
    static constexpr const char* kTimeoutText = "当前网络不稳定，请稍后重试。";
    // A request the service refuses (a text wider than its field) can never be answered.
    static constexpr const char* kRefusedText = "输入的内容过长，请修改后重试。";

    explicit RequestHelper(RequestContext ctx);

    void SendServer(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                    bool modal = false, bool once = true);
    void SendAccount(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                     bool modal = false, bool once = true);
    // The reply handling alone, for a message already handed to the service.
    void Send(const GNetPacketPtr& msg, const std::string& replyKey = {}, const MessageListener& listener = {},
              bool modal = false, bool once = true);

    // True for 0; otherwise shows the code's text as a toast and returns false.
    bool IsRightResCode(int code);

    void AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once = false);
    // Removes every listener this owner added (reply listeners and wait ends included).
    void RemoveMessageListenerFunc();

    // The toast text of a failure code (the table's text, or a generic one for unknown codes).
    static std::string resultText(int code);

private:
    struct Owner;
    struct Wait;
    static void endWait(Owner& o, Wait& w);
    // True (and the toast shown) when the service refused the message.
    bool refused(GNetService::SendResult result);
    std::shared_ptr<Owner> owner_;
};

}  // namespace game
