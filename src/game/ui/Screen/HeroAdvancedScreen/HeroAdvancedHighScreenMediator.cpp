/*
 * Sends the class-up that costs materials and, after a good reply, plays the result before going
 * back to the advance screen. The step back runs as the callback of showMc(), so it waits for the
 * clip or follows at once when there is none.
 */
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedHighScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "runtime/layout/LayoutMovieClip.h"

namespace game {

namespace {
using Upsoaring = GatewayClientAndGameHero_Client2GameUpsoaringHero;
using UpsoaringReply = GatewayClientAndGameHero_Game2ClientUpsoaringHero;
}  // namespace

void HeroAdvancedHighScreenMediator::subscribe() { on(view().advancedSiganl, &HeroAdvancedHighScreenMediator::onAdvanced); }

void HeroAdvancedHighScreenMediator::onAdvanced(std::int32_t heroPos) {
    if (!userData) return;
    request<UpsoaringReply>(Session::Gateway, Upsoaring::SNew(userData->accountID, heroPos), Wait::Modal,
                            [this](const UpsoaringReply& reply) {
                                // On a refused request the screen stays as it is and no clip
                                // plays.
                                if (!IsRightResCode(reply.dwResult)) return;
                                UIManager* ui = &uiManager;
                                HeroAdvancedHighScreen* high = &view();
                                view().showMc([ui, high] {
                                    // The clip is put back to its resting frame before the screen
                                    // is left.
                                    if (auto* mc = high->resultClip()) mc->gotoAndStop("stop");
                                    // The advance screen's numbers and cards predate the class-up,
                                    // so both are renewed in its init callback, once it has been
                                    // set up.
                                    if (auto* adv = ui->ChangeUI<HeroAdvancedScreen>(false))
                                        adv->setInitFunction([adv] {
                                            adv->update();
                                            adv->updateList();
                                        });
                                });
                            });
}

BaseScreen* HeroAdvancedHighScreenMediator::onClose() {
    BaseScreen* s = screen();
    // Without a recorded previous screen nothing is opened and the caller gets null.
    if (!s || s->previousScreen.empty()) return nullptr;
    return uiManager.ChangeUI(s->previousScreen, false);
}

}  // namespace game
