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
    std::string key;
    Scope scope = Scope::Owner;
    std::optional<RequestUi::Handle> blocker;
    rt::Connection onSocketClose;
    rt::TweenHandle timeout;
};

RequestHelper::RequestHelper(RequestContext ctx, std::string owner)
    : name_(std::move(owner)), owner_(std::make_shared<Owner>(std::move(ctx))) {}

RequestHelper::RequestHelper(std::function<RequestContext()> context, std::string owner)
    : context_(std::move(context)), name_(std::move(owner)) {}

RequestHelper::~RequestHelper() { leave(); }

RequestHelper::Owner& RequestHelper::own() {
    if (!owner_) owner_ = std::make_shared<Owner>(context_());
    return *owner_;
}

void RequestHelper::send(Session to, GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                         Wait wait, Replies replies, Scope scope) {
    GNetService& net = own().ctx.net;
    if (refused(to == Session::Account ? net.SendAccount(std::move(msg)) : net.SendServer(std::move(msg)))) return;
    expect(replyKey, listener, wait, replies, scope);
}

bool RequestHelper::refused(GNetService::SendResult result) {
    if (result != GNetService::SendResult::Refused) return false;
    // Its reply will never come: a modal wait would block input until the time-out, and a
    // reply listener left behind would also hear the answer to the next try.
    own().ctx.ui.showMessage(kRefusedText, "basemessage");
    return true;
}

void RequestHelper::expect(const std::string& replyKey, const MessageListener& listener, Wait wait, Replies replies,
                           Scope scope) {
    if (replyKey.empty()) return;
    if (listener) listen(replyKey, listener, replies, scope);
    if (wait != Wait::Modal) return;

    own();
    auto o = owner_;
    auto& ctx = o->ctx;
    auto w = std::make_shared<Pending>();
    w->key = replyKey;
    w->scope = scope;
    std::erase_if(o->waits, [](const std::weak_ptr<Pending>& x) { return x.expired(); });
    o->waits.push_back(w);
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
    w->timeout = ctx.tweens.delayedCall("request:" + replyKey, ctx.timeoutSeconds(), [o, w] {
        endWait(*o, *w);
        rt::log("NetWorks", "协议：" + w->key + "没有收到", 10);
        o->ctx.ui.showMessage(kTimeoutText, "basemessage");
        // A connection quiet all this while is dead, not slow: the next request reconnects.
        o->ctx.net.CloseSilent(static_cast<std::int64_t>(o->ctx.timeoutSeconds() * 1000));
    });
    // After the caller's listener, so that it runs first when the reply comes.
    listen(replyKey, makeListener([o, w](const GNetPacket&) { endWait(*o, *w); }), replies, scope);
    w->onSocketClose = ctx.socketCloseSignal.addOnce([o, w] { endWait(*o, *w); });
}

void RequestHelper::endWait(Owner& o, Pending& w) {
    // Once: a permanent wait end hears every later reply too, and must not lower the
    // count of other requests' waits.
    if (w.ended) return;
    w.ended = true;
    o.ctx.counter.lower();
    if (w.blocker) {
        o.ctx.ui.removeBlocker(*w.blocker);
        w.blocker.reset();
    }
    // Every request's pending waiting message goes, not only this one's.
    o.ctx.tweens.cancel(kDelayName);
    w.onSocketClose.disconnect();
    if (o.waitingMessage) {
        o.ctx.ui.moveOutModalMessage(*o.waitingMessage);
        o.waitingMessage.reset();
    }
    w.timeout.kill();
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

void RequestHelper::leave() { removeListeners(true); }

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
