// Mail claims (31_3): the mail's attachments go to the player (currencies as field pushes,
// items as bag pushes), the mail is deleted (31_2), then the reply (31_4). A key the
// player has no mail of is refused with the mail's result code.
#include <algorithm>

#include "devserver/Areas.h"
#include "devserver/DevPlayer.h"
#include "game/network/packets/gateway/GatewayClienAndGameMailFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Claim = GatewayClienAndGameMail_Clien2GameAttachmentMail;
using Claimed = GatewayClienAndGameMail_Game2ClienAttachmentMail;
using Deleted = GatewayClienAndGameMail_GameNotifyClientDeleteMail;

bool isCurrency(std::int32_t id) { return id == kCoins || id == kDiamonds || id == kPrestige || id == kExperience; }

}  // namespace

void installMailArea(DevServer& server) {
    server.on<Claim>([&server](DevServer::Exchange& ex, const Claim& m) {
        auto* mails = ex.player ? &ex.player->mails : nullptr;
        auto found = mails ? std::find_if(mails->begin(), mails->end(), [&](const auto& mail) { return mail.dwKey == m.dwKey; })
                           : decltype(mails->begin()){};
        if (!mails || found == mails->end()) {
            ex.reply(*Claimed::SNew(ex.account, std::int32_t(ErrorCode::MAIL_NO_EXIST)));
            return;
        }
        const SMailInfoToClient mail = *found;
        mails->erase(found);
        std::vector<SBattleDropItemToClient> currencies;
        for (const auto& a : mail.listAccessories) {
            if (a.dwAccessoriesNum <= 0) continue;
            if (isCurrency(a.dwAccessoriesID)) {
                SBattleDropItemToClient d;
                d.dwItemID = a.dwAccessoriesID;
                d.dwItemCnt = a.dwAccessoriesNum;
                currencies.push_back(d);
            } else {
                giveItem(ex, a.dwAccessoriesID, a.dwAccessoriesNum);
            }
        }
        grant(server.tables(), ex, currencies);
        ex.save();
        ex.reply(*Deleted::SNew(ex.account, mail.dwKey));
        ex.reply(*Claimed::SNew(ex.account, std::int32_t(0)));
    });
}

}  // namespace devserver
