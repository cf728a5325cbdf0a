/*
 * Turns the exchange page's two signals into actions. A claim becomes a modal gateway request
 * whose successful reply redraws the list, while a failed one leaves the page as it is. The card
 * purchase is handed to BuyFromPlatformSignal with a callback that redraws the page as well.
 */
#include "game/ui/Screen/ExchangeScreen/ExchangeScreenMediator.h"

#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Exchange.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Claim = GatewayClienAndGameExchange_Clien2GameChangeAward;
using Claimed = GatewayClienAndGameExchange_Game2ClienChangeAward;
}  // namespace

void ExchangeScreenMediator::subscribe() {
    on(view().DHSignal, &ExchangeScreenMediator::onClaim);
    on(view().chongzhiSignal, &ExchangeScreenMediator::onBuyCard);
}

void ExchangeScreenMediator::onClaim(const Exchange* row, const std::string& label) {
    // The button's label picks this route, not the row, so it is tested before the row is checked
    // for null.
    if (label == ExchangeScreen::_czlabel) {
        uiManager.openRecharge();
        return;
    }
    if (!row || !userData) return;
    request<Claimed>(Session::Gateway, Claim::SNew(userData->accountID, row->ID()), Wait::Modal,
                     &ExchangeScreenMediator::onClaimed);
}

void ExchangeScreenMediator::onClaimed(const Claimed& reply) {
    if (!IsRightResCode(reply.dwResult)) return;
    view().updateList();
}

void ExchangeScreenMediator::onBuyCard(const Recharge* row) {
    auto* buy = injector_.tryGetInstance<BuyFromPlatformSignal>();
    if (!buy || !row) return;
    buy->dispatch(row, life().bind([this] { view().updateList(); }, "the month card's refresh"), false);
}

}  // namespace game
