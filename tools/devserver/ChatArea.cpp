// World chat (46_1): a line goes to every player in the game as 46_3, the writer too, and
// is then acknowledged (46_2). A line of blanks only is refused, so the client's failure
// line can be seen. Every login hears the chat lines of the player's file, or else a few
// lines of development speakers, one of them holding markup, which the client must show
// as typed.
#include <algorithm>

#include "devserver/Areas.h"
#include "devserver/DevServer.h"
#include "game/network/packets/gateway/GatewayClienAndGameCoseFamily.h"
#include "game/network/packets/resultCode/ErrorCode.h"

namespace devserver {

using namespace game;

namespace {

using Say = GatewayClienAndGameCose_Client2GameCoseWorld;
using Said = GatewayClienAndGameCose_Game2ClientCoseWorldAck;
using Line = GatewayClienAndGameCose_Game2ClientCoseWorld;

struct Speech {
    const char* name;
    const char* message;
};
constexpr Speech kLoginLines[] = {
    {"云游客", "大家好，今天的世界首领几点开？"},
    {"<铁匠>", "收<font color='#ff0000'>红装</font> & 宝石"},
    {"小七", "组队刷副本，来人！"},
};

bool blankOnly(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

void installChatArea(DevServer& server) {
    server.on<Say>([&server](DevServer::Exchange& ex, const Say& m) {
        if (!ex.player || blankOnly(m.szMessage)) {
            ex.reply(*Said::SNew(ex.account, std::int32_t(ErrorCode::RESULTCODE_COMMON_PARAMETER_ERROR)));
            return;
        }
        server.broadcast(*Line::SNew(ex.account, ex.player->avatar.szPlayerName, m.szMessage));
        ex.reply(*Said::SNew(ex.account, std::int32_t(0)));
    });
    server.afterSync([](DevServer::Exchange& ex) {
        if (ex.player && !ex.player->chat.empty()) {
            for (const auto& line : ex.player->chat)
                if (line.size() >= 2) ex.reply(*Line::SNew(ex.account, line[0], line[1]));
            return;
        }
        for (const auto& s : kLoginLines) ex.reply(*Line::SNew(ex.account, std::string(s.name), std::string(s.message)));
    });
}

}  // namespace devserver
