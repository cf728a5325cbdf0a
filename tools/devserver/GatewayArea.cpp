// The gateway's part: the login that binds a connection to its account, the enter-game
// that sends the player's sync, character creation and the heartbeat answers.
#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayHeartBeatFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGatewayLoginFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "game/utils/StringUtils.h"

namespace devserver {

using namespace game;

namespace {
using GwLogin = GatewayClienAndGatewayLogin_Client2GatewayLogin;
using EnterGame = GatewayClienAndGatewayLogin_Client2GatewayEnterGame;
using Create = GatewayClienAndGatewayLogin_Client2GatewayCreatePlayer;
using CreateReply = GatewayClienAndGatewayLogin_Gateway2ClientCreatePlayer;
using PlayerInfo = GatewayClienAndGatewayLogin_Gateway2ClientPlayerInfo;
using BeatOut = GatewayClienAndGatewayHeartBeat_Client2GatewayHeartBeat;
}  // namespace

void installGatewayArea(DevServer& server) {
    server.on<GwLogin>([&server](DevServer::Exchange& ex, const GwLogin& m) {
        // Must come first: the exchange has no player before the gateway login, and the lines
        // below read it.
        server.bindAccount(ex, m.AccountID);
        // Still no player after binding means the account has no character yet. The reply then
        // carries 1 and an empty name, otherwise 0 and the character's name.
        const bool create = !ex.player;
        ex.reply(*PlayerInfo::SNew(m.AccountID, std::int32_t(create ? 1 : 0),
                                   create ? std::string() : ex.player->avatar.szPlayerName));
    });
    server.on<EnterGame>([&server](DevServer::Exchange& ex, const EnterGame&) { server.sendSync(ex); });
    // Only counted; the client gets no reply to it.
    server.on<BeatOut>([&server](DevServer::Exchange&, const BeatOut&) { server.countHeartbeatAnswer(); });
    server.on<Create>([&server](DevServer::Exchange& ex, const Create& m) {
        // The client checks the name too; the server keeps its own rules.
        std::int32_t res = 0;
        // An account that already has a player is refused, so a repeated request cannot overwrite
        // the character. Without a data folder nothing can be created at all.
        if (!server.createsPlayers() || ex.player)
            res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        else if (StringUtils::IsNullOrEmpty(m.szPlayerName) || StringUtils::GetUnicodeLen(m.szPlayerName) > 14)
            res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        else if (server.players().nameTaken(m.szPlayerName, ex.account))
            res = ErrorCode::RESULTCODE_LOGIN_CREATE_NAME_EXIST;
        // The new player is put into the store before save is called for its account; a failed
        // write is reported to the client as an error.
        if (res == 0) {
            server.players().put(ex.account, newPlayer(server.tables(), m.szPlayerName, m.dwHeadPic, server.now()));
            if (!server.players().save(ex.account)) res = ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR;
        }
        ex.reply(*CreateReply::SNew(ex.account, res));
        // Repeats the login's answer, now with 0 in place of 1. The name comes from the request
        // because ex.player was null when this handler began.
        if (res == 0) ex.reply(*PlayerInfo::SNew(ex.account, std::int32_t(0), m.szPlayerName));
    });
}

}  // namespace devserver
