#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreenMediator.h"

#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"

namespace game {

namespace {
using Uplevel = GatewayClientAndGameHero_Client2GameUplevelHero;
using UplevelReply = GatewayClientAndGameHero_Game2ClientUplevelHero;
}  // namespace

void HeroLevelUpScreenMediator::subscribe() {
    on(view().addHeroSignal, &HeroLevelUpScreenMediator::onAddHero);
    on(view().levelUpSiganl, &HeroLevelUpScreenMediator::onLevelUp);
}

void HeroLevelUpScreenMediator::onAddHero() {}

void HeroLevelUpScreenMediator::onLevelUp() {
    HeroLevelUpScreen& v = view();
    if (!v.hero || v.addheros.empty() || !userData) return;
    levelAtPress_ = v.hero->sHeroInfoToClient->dwLevel;
    request<UplevelReply>(Session::Gateway, Uplevel::SNew(userData->accountID, v.hero->sHeroInfoToClient->dwPos, v.addheros),
                          Wait::Modal, [this](const UplevelReply& reply) {
                              if (!IsRightResCode(reply.dwResult)) return;
                              HeroLevelUpScreen& s = view();
                              s.pdStart(s.hero ? s.hero->sHeroInfoToClient->dwLevel - levelAtPress_ : 0);
                          });
}

}  // namespace game
