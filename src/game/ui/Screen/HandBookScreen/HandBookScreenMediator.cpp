/*
 * Carries an entry's compose request from the screen to the server and redraws the handbook
 * afterwards. A tap passes through duihuanSignal to onCompose(), then through
 * FragmentCompose::ask() with the shortfall, and its callback sends the request. The reply
 * handlers and onInit() end in the same updateInfo().
 */
#include "game/ui/Screen/HandBookScreen/HandBookScreenMediator.h"

#include "game/model/csvData/Equipment.h"
#include "game/model/csvData/Hero.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/other/FragmentCompose.h"

namespace game {

namespace {
using ComposeHero = GatewayClientAndGameHero_Client2GameCompoundHero;
using ComposeHeroReply = GatewayClientAndGameHero_Game2ClientCompoundHero;
using ComposeEquip = GatewayClientAndGameEquipment_Client2GameCompoundEquipment;
using ComposeEquipReply = GatewayClientAndGameEquipment_Game2ClientCompoundEquipment;
}  // namespace

void HandBookScreenMediator::subscribe() { on(view().duihuanSignal, &HandBookScreenMediator::onCompose); }

void HandBookScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().updateInfo();
}

void HandBookScreenMediator::onCompose(const Hero* hero, const Equipment* equip, std::int32_t shortfall) {
    if (!userData || (!hero && !equip)) return;
    // The ids are read now and captured by value, so the callback holds no row pointers. An id of
    // 0 marks the side not asked for: a nonzero heroID sends the hero request, otherwise the
    // equipment one goes out.
    const std::int32_t heroID = hero ? hero->HeroID() : 0;
    const std::int32_t equipID = equip ? equip->ID() : 0;
    FragmentCompose::ask(uiManager, life(), shortfall, [this, heroID, equipID] {
        // The replies are not examined: the redraw shows what the store holds.
        if (heroID)
            request<ComposeHeroReply>(Session::Gateway, ComposeHero::SNew(userData->accountID, heroID), Wait::Modal,
                                      [this](const ComposeHeroReply&) { view().updateInfo(); });
        else
            request<ComposeEquipReply>(Session::Gateway, ComposeEquip::SNew(userData->accountID, equipID),
                                       Wait::Modal, [this](const ComposeEquipReply&) { view().updateInfo(); });
    });
}

}  // namespace game
