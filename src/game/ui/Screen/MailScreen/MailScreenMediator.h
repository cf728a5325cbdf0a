#pragma once
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/ui/Screen/MailScreen/MailScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

// Shows the kept mails on every showing and claims one on its button (31_3). The claimed
// row leaves through the server's delete push, which comes before the reply; the list is
// drawn again on the reply, a refusal after its result-code toast.
class MailScreenMediator : public BaseScreenMediatorOf<MailScreen> {
public:
    using BaseScreenMediatorOf::BaseScreenMediatorOf;
    void onInit() override;

private:
    void subscribe() override;
    void claim(std::int32_t key);
    void onClaimed(const GatewayClienAndGameMail_Game2ClienAttachmentMail& reply);
    void redraw();
};

}  // namespace game
