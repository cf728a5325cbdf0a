// The player-data family: 21_6 (the guide step a client starts) needs no answer; the step
// is kept as the player's guide id, so a player who logs in again goes on from it, and
// logged so a developer sees the guide go on. 21_7 chooses the first hero once.
#include <algorithm>
#include <iterator>
#include <string>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"
#include "runtime/log/Log.h"

namespace devserver {

using namespace game;

namespace {
using GuideStep = GatewayClienAndGameData_Clien2GameUpdateNewerGuideID;
using FirstHero = GatewayClienAndGameData_Client2GameUpdateFirstHeroID;
using FirstHeroReply = GatewayClienAndGameData_Game2ClientUpdateFirstHeroID;
}  // namespace

void installPlayerDataArea(DevServer& server) {
    server.on<GuideStep>([](DevServer::Exchange& ex, const GuideStep& m) {
        rt::log("devserver", "guide step " + std::to_string(m.dwNewerGuideID));
        if (!ex.player) return;
        ex.player->avatar.dwNewerGuideID = m.dwNewerGuideID;
        ex.save();
    });
    server.on<FirstHero>([](DevServer::Exchange& ex, const FirstHero& m) {
        LoginSync* p = ex.player;
        const bool known = std::find(std::begin(kFirstHeroes), std::end(kFirstHeroes), m.dwFirstHeroID) !=
                           std::end(kFirstHeroes);
        if (!p || !known || p->avatar.dwFirstHeroID != 0) {
            ex.reply(*FirstHeroReply::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)));
            return;
        }
        p->avatar.dwFirstHeroID = m.dwFirstHeroID;
        SHeroInfoToClient hero;
        hero.dwHeroID = m.dwFirstHeroID;
        hero.dwPos = 0;
        hero.dwLevel = 1;
        hero.dwNum = 1;
        p->heroes.push_back(hero);
        ex.save();
        // The pushes first, so the client holds the hero when the reply opens the next screen.
        ex.reply(*GatewayClientAndGameHero_GameNotifyClientCreateHero::SNew(ex.account, hero));
        ex.pushAvatar(SAvatarInfoToClient::ID_dwFirstHeroID, m.dwFirstHeroID);
        ex.reply(*FirstHeroReply::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
