/*
 * Supplies the form with its name table and random source, then checks each name it sends and asks
 * the gateway to create the character. prepare does the first part and subscribe connects the
 * second. A name that fails a check is answered with a message and never reaches the gateway.
 */
#include "game/ui/Screen/CreatPlayerScreen/CreatPlayerScreenMediator.h"

#include "game/components/FendraButton.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/SensitiveWordFilter.h"
#include "game/manager/UIManager.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/utils/RandomSource.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
using CreateReply = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
// Allows two bytes for each unit of width: 14 * 2 = 28, within the limit of 36. Raising kMaxWidth
// above 18 stops the build.
static_assert(CreatPlayerScreenMediator::kMaxWidth * 2 <= 37 - 1, "a name of the widest kind must fit the field");
}  // namespace

void CreatPlayerScreenMediator::prepare() {
    // The view reads its name lists when it is built.
    auto* random = injector_.tryGetInstance<RandomSource>();
    // Without an asset manager the name lists stay empty and so does the random name. Without a
    // RandomSource the empty function leaves the view's default in place.
    view().setSources(assetManager ? &assetManager->csvManager() : nullptr,
                      random ? ArrayUtils::Random([random] { return random->next(); }) : ArrayUtils::Random());
}

void CreatPlayerScreenMediator::subscribe() { on(view().creatPlayerSignal, &CreatPlayerScreenMediator::onCreate); }

void CreatPlayerScreenMediator::onCreate(const std::string& name) {
    if (SensitiveWordFilter::containsBadWords(name)) {
        uiManager.ShowMessage(kBadWordsText, UIManager::BASEMESSAGE);
        return;
    }
    if (StringUtils::IsNullOrEmpty(name)) {
        uiManager.ShowMessage(kEmptyText, UIManager::BASEMESSAGE);
        return;
    }
    // Seven Chinese characters have width 14 and pass, eight have 16 and do not. The input's limit
    // of ten characters does not cover this, as ten Chinese characters have width 20.
    if (StringUtils::GetUnicodeLen(name) > kMaxWidth) {
        uiManager.ShowMessage(kTooLongText, UIManager::BASEMESSAGE);
        return;
    }
    const Uint64 account = userData ? userData->accountID : Uint64();
    request<CreateReply>(Session::Gateway, Create::SNew(account, view()._HeadPic, name), Wait::Modal,
                         [this](const CreateReply& reply) {
                             // After a refusal the button stays enabled, so the player can try
                             // another name.
                             if (!IsRightResCode(reply.Res)) return;
                             if (view().okButton) view().okButton->setEnabled(false);
                         });
}

}  // namespace game
