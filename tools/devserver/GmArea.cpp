// The testers' GM requests (family 33, typed on the client's console as "/gm ..."). An
// item gift (33_1) is answered with the reward pop-up (22_10) of that item and count, so
// the client's reward list can be seen against this server; the bag itself is not
// changed. A number field of the avatar (33_2) or account (33_3) record takes the value
// and is pushed; experience set this way raises the level as won experience does.
#include <string>
#include <type_traits>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameItemFamily.h"
#include "runtime/log/Log.h"

namespace devserver {

using namespace game;

namespace {
using CreateItem = GatewayClienAndGameGM_Clien2GameGMCreateItem;
using UpdateAvatar = GatewayClienAndGameGM_Clien2GameGMUpdateAvatar;
using UpdateAccount = GatewayClienAndGameGM_Clien2GameGMUpdateAccount;
using Popup = GatewayClienAndGameItem_Game2Clien_Popup_Window;

// The record's 32-bit number field of that id, or null (a text, or no such field).
template <class R>
std::int32_t* numberField(R& record, int id) {
    std::int32_t* out = nullptr;
    wire::forEachField<R>([&](const auto& fd) {
        using M = typename std::decay_t<decltype(fd)>::Member;
        if constexpr (std::is_same_v<M, std::int32_t>)
            if (fd.id == id) out = &(record.*(fd.member));
    });
    return out;
}
}  // namespace

void installGmArea(DevServer& server) {
    server.on<CreateItem>([](DevServer::Exchange& ex, const CreateItem& gift) {
        ex.reply(*Popup::SNew(ex.account, gift.dwItemID, gift.dwItemNum));
    });
    server.on<UpdateAvatar>([&server](DevServer::Exchange& ex, const UpdateAvatar& m) {
        std::int32_t* field = ex.player ? numberField(ex.player->avatar, m.byType) : nullptr;
        if (!field) {
            rt::log("devserver", "GM: the avatar has no number field " + std::to_string(m.byType), 5);
            return;
        }
        *field = m.dwValue;
        ex.pushAvatar(m.byType, m.dwValue);
        if (m.byType == SAvatarInfoToClient::ID_dwExp && raiseLevel(server.tables(), ex.player->avatar)) {
            ex.pushAvatar(SAvatarInfoToClient::ID_dwExp, ex.player->avatar.dwExp);
            ex.pushAvatar(SAvatarInfoToClient::ID_dwPlayerLevel, ex.player->avatar.dwPlayerLevel);
        }
        ex.save();
    });
    server.on<UpdateAccount>([](DevServer::Exchange& ex, const UpdateAccount& m) {
        std::int32_t* field = ex.player ? numberField(ex.player->accountInfo, m.byType) : nullptr;
        if (!field) {
            rt::log("devserver", "GM: the account record has no number field " + std::to_string(m.byType), 5);
            return;
        }
        *field = m.dwValue;
        ex.pushAccount(m.byType, m.dwValue);
        ex.save();
    });
}

}  // namespace devserver
