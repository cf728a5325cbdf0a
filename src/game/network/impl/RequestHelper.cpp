#include "game/network/impl/RequestHelper.h"

#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/log/Log.h"

namespace game {

// Shared with the listeners and delayed calls of this owner's requests, which keep it alive
// for as long as they can still run.
struct RequestHelper::Owner {
    explicit Owner(RequestContext c) : ctx(std::move(c)) {}
    struct Added {
        std::string key;
        std::weak_ptr<const MessageListenerFn> listener;
        Replies replies;
        Scope scope;
    };
    RequestContext ctx;
    std::vector<Added> added;
    std::vector<std::weak_ptr<Pending>> waits;  // modal waits not known to have ended
    std::optional<RequestUi::Handle> waitingMessage;
};

struct RequestHelper::Pending {
    bool ended = false;
    bool modal = false;
    std::string key;
    std::string owner;  // the name the late reply's log line gives
    Scope scope = Scope::Owner;
    bool dropOnFailure = false;
    std::weak_ptr<const MessageListenerFn> reply, waitEnd;
    FailureHandler onFailure;
    std::optional<RequestUi::Handle> blocker;
    rt::Connection onSocketClose;
    rt::TweenHandle timeout;
};

RequestHelper::RequestHelper(RequestContext ctx, std::string owner)
    : name_(std::move(owner)), owner_(std::make_shared<Owner>(std::move(ctx))), life_(name_) {}

RequestHelper::RequestHelper(std::function<RequestContext()> context, std::string owner)
    : context_(std::move(context)), name_(std::move(owner)), life_(name_) {}

RequestHelper::~RequestHelper() { leave(); }

RequestHelper::Owner& RequestHelper::own() {
    if (!owner_) owner_ = std::make_shared<Owner>(context_());
    return *owner_;
}

void RequestHelper::send(Session to, GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                         Wait wait, Replies replies, Scope scope) {
    if (sent(to, std::move(msg))) await(replyKey, listener, wait, replies, scope, {}, false, to);
}

void RequestHelper::sendTyped(Session to, GNetPacketPtr msg, const std::string& replyKey,
                              const MessageListener& listener, Wait wait, Replies replies, Scope scope,
                              FailureHandler onFailure) {
    if (sent(to, std::move(msg))) await(replyKey, listener, wait, replies, scope, std::move(onFailure), true, to);
}

bool RequestHelper::sent(Session to, GNetPacketPtr msg) {
    GNetService& net = own().ctx.net;
    return !refused(to == Session::Account ? net.SendAccount(std::move(msg)) : net.SendServer(std::move(msg)));
}

void RequestHelper::expect(const std::string& replyKey, const MessageListener& listener, Wait wait, Replies replies,
                           Scope scope) {
    await(replyKey, listener, wait, replies, scope, {}, false, std::nullopt);
}

bool RequestHelper::refused(GNetService::SendResult result) {
    if (result != GNetService::SendResult::Refused) return false;
    // Its reply will never come: a modal wait would block input until the time-out, and a
    // reply listener left behind would also hear the answer to the next try.
    own().ctx.ui.showMessage(kRefusedText, "basemessage");
    return true;
}

void RequestHelper::await(const std::string& replyKey, const MessageListener& listener, Wait wait, Replies replies,
                          Scope scope, FailureHandler onFailure, bool typed, std::optional<Session> to) {
    if (replyKey.empty()) return;
    if (listener) listen(replyKey, listener, replies, scope);
    if (wait != Wait::Modal && !onFailure) return;

    own();
    auto o = owner_;
    auto& ctx = o->ctx;
    auto w = std::make_shared<Pending>();
    w->modal = wait == Wait::Modal;
    w->key = replyKey;
    w->owner = name_;
    w->scope = scope;
    w->dropOnFailure = typed && replies == Replies::Once;
    w->reply = listener;
    w->onFailure = std::move(onFailure);
    std::erase_if(o->waits, [](const std::weak_ptr<Pending>& x) { return x.expired(); });
    o->waits.push_back(w);
    if (w->modal) {
        ctx.counter.raise();
        w->blocker = ctx.ui.showBlocker();
        ctx.tweens.delayedCall(kDelayName, 1.0, [o, w] {
            if (w->blocker) {
                o->ctx.ui.removeBlocker(*w->blocker);
                w->blocker.reset();
            }
            // One waiting message per owner: a second would have no one left to take it away.
            if (!o->waitingMessage) o->waitingMessage = o->ctx.ui.showModalMessage(kWaitingText);
        });
    }
    w->timeout = ctx.tweens.delayedCall("request:" + replyKey, ctx.timeoutSeconds(), [o, w, to] {
        endWait(*o, *w);
        rt::log("NetWorks", "协议：" + w->key + "没有收到", 10);
        o->ctx.ui.showMessage(kTimeoutText, "basemessage");
        fail(*o, *w, Failure::TimedOut);
        // Whatever came meanwhile, a half frame included, is no answer: the next request
        // starts on a fresh connection instead of behind it.
        o->ctx.net.CloseTimedOut(to, static_cast<std::int64_t>(o->ctx.timeoutSeconds() * 1000));
    });
    // After the caller's listener, so that it runs first when the reply comes.
    auto waitEnd = makeListener([o, w](const GNetPacket&) { endWait(*o, *w); });
    w->waitEnd = waitEnd;
    listen(replyKey, waitEnd, replies, scope);
    w->onSocketClose = ctx.socketCloseSignal.addOnce([o, w] {
        endWait(*o, *w);
        fail(*o, *w, Failure::ConnectionLost);
    });
}

void RequestHelper::fail(Owner& o, Pending& w, Failure why) {
    if (w.dropOnFailure) {
        // Its reply would now reach a handler that has heard it failed.
        MessageListeners& table = o.ctx.net.listeners();
        bool removed = false;
        for (auto* weak : {&w.reply, &w.waitEnd})
            if (auto l = weak->lock()) removed = table.remove(w.key, l) || removed;
        if (removed) table.noteLeft(w.key, w.owner, "had given up");
    }
    auto onFailure = std::move(w.onFailure);
    w.onFailure = nullptr;
    if (onFailure) onFailure(why);
}

void RequestHelper::endWait(Owner& o, Pending& w) {
    // Once: a permanent wait end hears every later reply too, and must not lower the
    // count of other requests' waits.
    if (w.ended) return;
    w.ended = true;
    w.timeout.kill();
    w.onSocketClose.disconnect();
    if (!w.modal) return;
    o.ctx.counter.lower();
    if (w.blocker) {
        o.ctx.ui.removeBlocker(*w.blocker);
        w.blocker.reset();
    }
    // Every request's pending waiting message goes, not only this one's.
    o.ctx.tweens.cancel(kDelayName);
    if (o.waitingMessage) {
        o.ctx.ui.moveOutModalMessage(*o.waitingMessage);
        o.waitingMessage.reset();
    }
}

bool RequestHelper::IsRightResCode(int code) {
    if (code == ErrorCode::RESULTCODE_SUCCESS) return true;
    own().ctx.ui.showMessage(resultText(code), "basemessage");
    return false;
}

std::string RequestHelper::resultText(int code) {
    if (const char* text = ErrorCode::GetMessage(code)) return text;
    return "未知错误（" + std::to_string(code) + "）";
}

void RequestHelper::listen(const std::string& key, const MessageListener& listener, Replies replies, Scope scope) {
    if (!listener) return;
    Owner& o = own();
    o.ctx.net.AddMessageListenerFunc(key, listener, replies == Replies::Once);
    // A long-lived owner adds listeners for good: the list keeps those that can still run, once.
    std::erase_if(o.added, [&](const Owner::Added& a) {
        return a.listener.expired() || (a.key == key && a.listener.lock() == listener);
    });
    o.added.push_back(Owner::Added{key, listener, replies, scope});
}

void RequestHelper::leave() {
    removeListeners(true);
    life_.end();
}

void RequestHelper::removeListeners(bool leaving) {
    if (!owner_) return;
    Owner& o = *owner_;
    MessageListeners& table = o.ctx.net.listeners();
    auto added = std::move(o.added);
    o.added.clear();
    for (auto& a : added) {
        auto l = a.listener.lock();
        if (!l) continue;
        if (leaving && a.scope == Scope::KeptAfterLeaving) {
            o.added.push_back(std::move(a));
            continue;
        }
        // A reply still awaited when its owner leaves is dropped, with a line, when it comes.
        if (table.remove(a.key, l) && leaving && a.replies == Replies::Once) table.noteLeft(a.key, name_);
    }
    // The wait ends go with the listeners, so the waits they would have ended end now: an
    // owner that leaves in its own reply handler (a screen change) leaves no blocker behind.
    auto waits = std::move(o.waits);
    o.waits.clear();
    for (auto& weak : waits) {
        auto w = weak.lock();
        if (!w) continue;
        if (leaving && w->scope == Scope::KeptAfterLeaving)
            o.waits.push_back(weak);
        else
            endWait(o, *w);
    }
}

}  // namespace game
