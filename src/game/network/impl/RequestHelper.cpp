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
    std::optional<RequestUi::Handle> waitingMessage;
};

struct RequestHelper::Wait {
    std::string key;
    std::optional<RequestUi::Handle> blocker;
    rt::Connection onSocketClose;
    rt::TweenHandle timeout;
};

RequestHelper::RequestHelper(RequestContext ctx) : owner_(std::make_shared<Owner>(std::move(ctx))) {}

void RequestHelper::SendServer(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                               bool modal, bool once) {
    owner_->ctx.net.SendServer(msg);
    Send(msg, replyKey, listener, modal, once);
}

void RequestHelper::SendAccount(GNetPacketPtr msg, const std::string& replyKey, const MessageListener& listener,
                                bool modal, bool once) {
    owner_->ctx.net.SendAccount(msg);
    Send(msg, replyKey, listener, modal, once);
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
}

}  // namespace game
