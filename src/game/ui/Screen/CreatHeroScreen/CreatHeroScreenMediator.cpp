/*
 * Turns the name of the pressed button into a hero ID and sends it to the gateway with the account
 * ID. The screen is left only after a good reply, which also calls closeDropItem and, if there is
 * an AutoFight, its getMineInfo.
 */
#include "game/ui/Screen/CreatHeroScreen/CreatHeroScreenMediator.h"

#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/ui/Screen/GongGaoScreen/GongGaoScreen.h"
#include "game/skill/AutoFight.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using FirstHero = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
using FirstHeroReply = GatewayClienAndGameData_Game2ClientUpdateFirstHeroID;
}  // namespace

std::int32_t CreatHeroScreenMediator::heroOf(const std::string& name) {
    // Button names count from 1 and the array from 0, so "Btn_3" gives heros[2].
    if (name == "Btn_1") return UserData::heros[0];
    if (name == "Btn_2") return UserData::heros[1];
    if (name == "Btn_3") return UserData::heros[2];
    return 0;
}

void CreatHeroScreenMediator::subscribe() { on(view().creatPlayerSignal, &CreatHeroScreenMediator::onChoose); }

void CreatHeroScreenMediator::onChoose(const std::string& buttonName) {
    // Without user data the request still goes out, with a default account ID.
    const Uint64 account = userData ? userData->accountID : Uint64();
    request<FirstHeroReply>(Session::Gateway, FirstHero::SNew(account, heroOf(buttonName)), Wait::Modal,
                            [this](const FirstHeroReply& reply) {
                                // A refused choice leaves the screen open, so another button can
                                // be pressed.
                                if (!IsRightResCode(reply.dwResult)) return;
                                uiManager.ChangeUI<GongGaoScreen>();
                                uiManager.closeDropItem();
                                if (auto* fight = injector_.tryGetInstance<AutoFight>()) fight->getMineInfo(true);
                            });
}

}  // namespace game
