#include "game/network/impl/RequestHelper.h"

#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/log/Log.h"

namespace game {

// Shared with the listeners and delayed calls of this owner's requests, which keep it alive
// for as long as they can still run.
struct RequestHelper::Owner {
    explicit Owner(RequestContext c) : ctx(std::move(c)) {}
    RequestContext ctx;
    std::vector<std::pair<std::string, std::weak_ptr<const MessageListenerFn>>> added;
    std::vector<std::weak_ptr<Wait>> waits;  // modal waits not known to have ended
    std::optional<RequestUi::Handle> waitingMessage;
};

struct RequestHelper::Wait {
    bool ended = false;
    std::string key;
    std::optional<RequestUi::Handle> blocker;
    rt::Connection onSocketClose;
    rt::TweenHandle timeout;
};

RequestHelper::RequestHelper(RequestContext ctx) : owner_(std::make_shared<Owner>(std::move(ctx))) {}

void RequestHelper::SendServer(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                               bool modal, bool once) {
    if (refused(owner_->ctx.net.SendServer(msg))) return;
    Send(msg, replyKey, listener, modal, once);
}

void RequestHelper::SendAccount(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                                bool modal, bool once) {
    if (refused(owner_->ctx.net.SendAccount(msg))) return;
    Send(msg, replyKey, listener, modal, once);
}

bool RequestHelper::refused(GNetService::SendResult result) {
    if (result != GNetService::SendResult::Refused) return false;
    // Its reply will never come: a modal wait would block input until the time-out, and a
    // reply listener left behind would also hear the answer to the next try.
    owner_->ctx.ui.showMessage(kRefusedText, "basemessage");
    return true;
}

void RequestHelper::Send(const GNetPacketPtr&, const std::string& replyKey, const MessageListener& listener, bool modal,
                         bool once) {
    if (replyKey.empty()) return;
    if (listener) AddMessageListenerFunc(replyKey, listener, once);
    if (!modal) return;

    auto o = owner_;
    auto& ctx = o->ctx;
    auto w = std::make_shared<Wait>();
    w->key = replyKey;
    std::erase_if(o->waits, [](const std::weak_ptr<Wait>& x) { return x.expired(); });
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
    });
    // After the caller's listener, so that it runs first when the reply comes.
    AddMessageListenerFunc(replyKey, makeListener([o, w](const GNetPacket&) { endWait(*o, *w); }), once);
    w->onSocketClose = ctx.socketCloseSignal.addOnce([o, w] { endWait(*o, *w); });
}

void RequestHelper::endWait(Owner& o, Wait& w) {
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
    owner_->ctx.ui.showMessage(resultText(code), "basemessage");
    return false;
}

std::string RequestHelper::resultText(int code) {
    if (const char* text = ErrorCode::GetMessage(code)) return text;
    return "未知错误（" + std::to_string(code) + "）";
}

void RequestHelper::AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once) {
    if (!listener) return;
    owner_->ctx.net.AddMessageListenerFunc(key, listener, once);
    owner_->added.emplace_back(key, listener);
}

void RequestHelper::RemoveMessageListenerFunc() {
    auto added = std::move(owner_->added);
    owner_->added.clear();
    for (auto& [key, weak] : added)
        if (auto l = weak.lock()) owner_->ctx.net.RemoveMessageListenerFunc(key, l);
    // The wait ends go with the listeners, so the waits they would have ended end now: an
    // owner that leaves in its own reply handler (a screen change) leaves no blocker behind.
    auto waits = std::move(owner_->waits);
    owner_->waits.clear();
    for (auto& weak : waits)
        if (auto w = weak.lock()) endWait(*owner_, *w);
}

}  // namespace game
