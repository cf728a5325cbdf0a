/*
 * Connects the mail list to the mails kept in userData: a tap sends the claim, and the reply
 * redraws the list. No mail is removed here, so the list shows whatever userData holds at that
 * time.
 */
#include "game/ui/Screen/MailScreen/MailScreenMediator.h"

#include "game/model/networkData/UserData.h"

namespace game {

namespace {
using Claim = GatewayClienAndGameMail_Clien2GameAttachmentMail;
using Claimed = GatewayClienAndGameMail_Game2ClienAttachmentMail;
}  // namespace

void MailScreenMediator::subscribe() { on(view().useSignal, &MailScreenMediator::claim); }

void MailScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    redraw();
}

void MailScreenMediator::claim(std::int32_t key) {
    if (!userData) return;
    request<Claimed>(Session::Gateway, Claim::SNew(userData->accountID, key), Wait::Modal, &MailScreenMediator::onClaimed);
}

void MailScreenMediator::onClaimed(const Claimed& reply) {
    // The result is not used to branch, since the redraw follows either way.
    IsRightResCode(reply.dwResult);
    redraw();
}

void MailScreenMediator::redraw() {
    if (userData) view().setCollection(userData->listMailInfoToClient);
}

}  // namespace game
