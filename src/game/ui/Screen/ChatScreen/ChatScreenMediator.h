#pragma once
#include <string>

#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/ui/Screen/ChatScreen/ChatScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

class AutoFight;

// The world chat's wiring: pending lines are drawn on every showing and when one is
// pushed while the chat is shown; the send button follows the idle battle's chat
// cooldown. A send (46_1) takes the input after the sensitive-word replacement, cut to
// the message field; the writer's own line comes back as a push like every other. "Btn_sz"
// asks for the new-message notice and sends the switch (47_1) only when it changes.
class ChatScreenMediator : public BaseScreenMediatorOf<ChatScreen> {
public:
    static constexpr const char* kSendFailed = "信息发送失败!";
    static constexpr std::size_t kMessageBytes = 64;

    explicit ChatScreenMediator(rt::Injector& injector);
    void onInit() override;

    // The text that goes out: the replacement of `typed`, cut at the last whole UTF-8
    // character that fits the message field.
    static std::string outgoing(const std::string& typed);

private:
    void subscribe() override;
    void onLeave() override;
    void onButton(const std::string& name);
    void send();
    void onSent(const GatewayClienAndGameCose_Game2ClientCoseWorldAck& reply);
    void askNotice();
    void drawPending();
    void showCooldown();

    AutoFight* fight_ = nullptr;
};

}  // namespace game
