#pragma once
#include "game/network/impl/RequestHelper.h"

namespace game {

// Base of every command that talks to the server: the request helper's operations.
class NetworkCommand {
public:
    explicit NetworkCommand(RequestContext ctx) : request_(std::move(ctx)) {}
    virtual ~NetworkCommand() = default;

    void SendServer(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                    bool modal = false, bool once = true) {
        request_.SendServer(std::move(msg), replyKey, listener, modal, once);
    }
    void SendAccount(GNetPacketPtr msg, const std::string& replyKey = {}, const MessageListener& listener = {},
                     bool modal = false, bool once = true) {
        request_.SendAccount(std::move(msg), replyKey, listener, modal, once);
    }
    void Send(const GNetPacketPtr& msg, const std::string& replyKey = {}, const MessageListener& listener = {},
              bool modal = false, bool once = true) {
        request_.Send(msg, replyKey, listener, modal, once);
    }
    bool IsRightResCode(int code) { return request_.IsRightResCode(code); }
    void AddMessageListenerFunc(const std::string& key, const MessageListener& listener, bool once = false) {
        request_.AddMessageListenerFunc(key, listener, once);
    }
    void RemoveMessageListenerFunc() { request_.RemoveMessageListenerFunc(); }

protected:
    RequestHelper& request() { return request_; }

private:
    RequestHelper request_;
};

}  // namespace game
