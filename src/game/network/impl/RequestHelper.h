#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/network/impl/GNetService.h"
#include "game/network/impl/MessageListener.h"
#include "game/network/impl/RequestUi.h"
#include "runtime/context/Lifetime.h"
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

// Whether input is blocked while the reply is awaited (with "通讯中。" after one second).
enum class Wait { None, Modal };
// Whether a listener hears the first message of its key only, or every one.
enum class Replies { Once, Every };
// Listeners belong to their owner and go when it leaves. A listener kept after leaving
// stays until its message comes (or for good, with Replies::Every); it runs when its
// owner is gone, so it must capture nothing of the owner.
enum class Scope { Owner, KeptAfterLeaving };
// Why a request's wait ended without its reply.
enum class Failure { TimedOut, ConnectionLost };
using FailureHandler = std::function<void(Failure)>;

// Sends a request, listens for its reply key, optionally blocks input while the reply is
// awaited, gives up with a toast after the time-out and checks result codes. One per owner:
// commands (NetworkCommand) and screen mediators are request helpers. Every listener it
// adds is the owner's: when the owner leaves (leave(), or the helper's end) they all go
// from the service's table and their waits end, unless kept after leaving; a reply one of
// them still awaited is then dropped with one log line. A request the service refuses
// shows a toast instead and waits for nothing.
// A request that waits (modal, or given a failure handler) fails on the time-out or a lost
// connection: its wait ends; for the typed call its once reply listener goes too (a later
// reply reaches nobody, with one log line) and the failure handler runs.
// The owner's other callbacks (dialog handlers, tweens, timers) go through life(): it
// ends when the owner leaves.
class RequestHelper {
public:
    static constexpr const char* kDelayName = "delayModel";
    static constexpr const char* kWaitingText = "通讯中。";
    static constexpr const char* kTimeoutText = "当前网络不稳定，请稍后重试。";
    // A request the service refuses (a text wider than its field) can never be answered.
    static constexpr const char* kRefusedText = "输入的内容过长，请修改后重试。";

    // `owner` names the owner in the log line of a reply that came after it left.
    explicit RequestHelper(RequestContext ctx, std::string owner = "a command");
    // The context is made on first use, so an owner that never talks to the server needs
    // no network.
    RequestHelper(std::function<RequestContext()> context, std::string owner);
    virtual ~RequestHelper();
    RequestHelper(const RequestHelper&) = delete;
    RequestHelper& operator=(const RequestHelper&) = delete;

    // The typed request: the reply key is Reply's, the handler gets the reply decoded.
    template <class Reply, class Fn>
    void request(Session to, GNetPacketPtr msg, Wait wait, Fn&& onReply, Replies replies = Replies::Once,
                 Scope scope = Scope::Owner) {
        sendTyped(to, std::move(msg), Reply::SPacketKey(),
                  makeListener<Reply>(std::function<void(const Reply&)>(std::forward<Fn>(onReply))), wait, replies,
                  scope, {});
    }
    // The same with a failure handler: `onFailure` runs when the wait times out or the
    // connection is lost, and the reply listener goes.
    template <class Reply, class Fn, class Fail>
        requires std::invocable<Fail&, Failure>
    void request(Session to, GNetPacketPtr msg, Wait wait, Fn&& onReply, Fail&& onFailure,
                 Replies replies = Replies::Once, Scope scope = Scope::Owner) {
        sendTyped(to, std::move(msg), Reply::SPacketKey(),
                  makeListener<Reply>(std::function<void(const Reply&)>(std::forward<Fn>(onReply))), wait, replies,
                  scope, FailureHandler(std::forward<Fail>(onFailure)));
    }
    // The same with a member function of the owner as the handler: its parameter names
    // the reply, `request(Session::Account, msg, Wait::Modal, &MyMediator::onReply)`. Such a
    // handler is the owner's, so it is never kept after leaving.
    template <class Reply, class C>
    void request(Session to, GNetPacketPtr msg, Wait wait, void (C::*onReply)(const Reply&),
                 Replies replies = Replies::Once) {
        C* self = static_cast<C*>(this);
        request<Reply>(to, std::move(msg), wait, [self, onReply](const Reply& r) { (self->*onReply)(r); }, replies);
    }
    template <class Reply, class C, class Fail>
        requires std::invocable<Fail&, Failure>
    void request(Session to, GNetPacketPtr msg, Wait wait, void (C::*onReply)(const Reply&), Fail&& onFailure,
                 Replies replies = Replies::Once) {
        C* self = static_cast<C*>(this);
        request<Reply>(
            to, std::move(msg), wait, [self, onReply](const Reply& r) { (self->*onReply)(r); },
            std::forward<Fail>(onFailure), replies);
    }
    // A message that awaits no reply.
    void request(Session to, GNetPacketPtr msg) { send(to, std::move(msg), {}, {}, Wait::None, Replies::Once); }
    // A standing listener of a message class (a push, or the parts of a reply).
    template <class Msg, class Fn>
    void listen(Fn&& onMessage, Replies replies = Replies::Every, Scope scope = Scope::Owner) {
        listen(Msg::SPacketKey(), makeListener<Msg>(std::function<void(const Msg&)>(std::forward<Fn>(onMessage))),
               replies, scope);
    }

    // The untyped forms the typed ones are made of.
    // Their waits end on a failure, but their listeners stay (a time-out closes the connection
    // itself, so a reply can only come on the next one).
    void send(Session to, GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener, Wait wait,
              Replies replies, Scope scope = Scope::Owner);
    // The reply handling alone, for a message already handed to the service.
    void expect(const std::string& replyKey, const MessageListener& listener, Wait wait, Replies replies,
                Scope scope = Scope::Owner);
    void listen(const std::string& key, const MessageListener& listener, Replies replies = Replies::Every,
                Scope scope = Scope::Owner);

    // The owner leaves: every listener it added but those kept after leaving goes, and
    // their waits end; so does everything registered through life(). The helper still
    // serves requests made after it.
    void leave();
    // The owner's life: its dialog handlers, tweens, timers and connections go with it.
    rt::Lifetime& life() { return life_; }

    // The specified forms, over the typed call's parts.
    void SendServer(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                    bool modal = false, bool once = true) {
        send(Session::Gateway, std::move(msg), replyKey, listener, waitOf(modal), repliesOf(once));
    }
    void SendAccount(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                     bool modal = false, bool once = true) {
        send(Session::Account, std::move(msg), replyKey, listener, waitOf(modal), repliesOf(once));
    }
    void Send(const GNetPacketPtr&, const std::string& replyKey = {}, const MessageListener& listener = {},
              bool modal = false, bool once = true) {
        expect(replyKey, listener, waitOf(modal), repliesOf(once));
    }
    void AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once = false) {
        listen(key, listener, repliesOf(once));
    }
    // Removes every listener this owner added (reply listeners, wait ends and kept ones).
    void RemoveMessageListenerFunc() { removeListeners(false); }

    // True for 0; otherwise shows the code's text as a toast and returns false.
    bool IsRightResCode(int code);
    // The toast text of a failure code (the table's text, or a generic one for unknown codes).
    static std::string resultText(int code);

protected:
    void setOwnerName(std::string owner) {
        life_.setOwner(owner);
        name_ = std::move(owner);
    }

private:
    struct Owner;
    struct Pending;  // one modal wait
    static void endWait(Owner& o, Pending& w);
    // The wait's request failed: its reply listeners go and the owner hears why.
    static void fail(Owner& o, Pending& w, Failure why);
    // The typed call's: a failure takes its once listeners away.
    void sendTyped(Session to, GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                   Wait wait, Replies replies, Scope scope, FailureHandler onFailure);
    // `to`: the session the request went on; none when it was handed to the service elsewhere.
    void await(const std::string& replyKey, const MessageListener& listener, Wait wait, Replies replies, Scope scope,
               FailureHandler onFailure, bool typed, std::optional<Session> to);
    static constexpr Wait waitOf(bool modal) { return modal ? Wait::Modal : Wait::None; }
    static constexpr Replies repliesOf(bool once) { return once ? Replies::Once : Replies::Every; }
    // False (and the toast shown) when the service refused the message.
    bool sent(Session to, GNetPacketPtr msg);
    // True (and the toast shown) when the service refused the message.
    bool refused(GNetService::SendResult result);
    void removeListeners(bool leaving);
    Owner& own();

    std::function<RequestContext()> context_;
    std::string name_;
    std::shared_ptr<Owner> owner_;
    rt::Lifetime life_;
};

}  // namespace game
