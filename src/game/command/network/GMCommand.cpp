/*
 * Turns a typed console line into one game-master request: execute splits it into words, picks the
 * request by the first word and the word count, and converts the arguments with number. Nothing is
 * reported back when a line does not match.
 */
#include "game/command/network/GMCommand.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/command/network/NetworkRequestContext.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameGMFamily.h"
#include "runtime/context/Injector.h"

namespace game {

GMCommand::GMCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector)), userData_(injector.getInstance<UserData>()) {}

std::vector<std::string> GMCommand::words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(' ', from);
        // Even an empty text yields one empty word, so execute can read w[0] without a size test.
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

std::int32_t GMCommand::number(const std::string& word) {
    // Blank around the digits is allowed, as in a script's number conversion; an empty
    // word counts 0 like any other non-number.
    const char* s = word.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    // Nothing was parsed, as with "abc". Trailing letters such as "12x" also give 0, in the test
    // below.
    if (end == s) return 0;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0' || !std::isfinite(v)) return 0;
    const double t = std::trunc(v);
    // The range is tested before the cast, which is undefined for a double outside 32 bits:
    // "3000000000" gives 2147483647, while "-2.7" simply becomes -2.
    if (t >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (t <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(t);
}

void GMCommand::execute(const std::string& text) {
    const auto w = words(text);
    const auto& id = userData_.IaccountID;
    // The count must match exactly: a doubled blank in "CreateItem 5  2" makes four words, and
    // nothing is sent.
    if (w[0] == "CreateItem" && w.size() == 3) {
        SendServer(GatewayClienAndGameGM_Clien2GameGMCreateItem::SNew(id, number(w[1]), number(w[2])));
    } else if (w[0] == "UpdateAvatar" && w.size() == 3) {
        SendServer(GatewayClienAndGameGM_Clien2GameGMUpdateAvatar::SNew(id, number(w[1]), number(w[2]), std::string("0")));
    } else if (w[0] == "UpdateAvatar" && w.size() == 4) {
        // The text is a single word; a blank inside it makes five words and matches no branch.
        SendServer(GatewayClienAndGameGM_Clien2GameGMUpdateAvatar::SNew(id, number(w[1]), number(w[2]), w[3]));
    } else if (w[0] == "UpdateAccount" && w.size() == 3) {
        SendServer(GatewayClienAndGameGM_Clien2GameGMUpdateAccount::SNew(id, number(w[1]), number(w[2])));
    }
}

void GMCommand::sendItem(std::int32_t itemID) {
    SendServer(GatewayClienAndGameGM_Clien2GameGMCreateItem::SNew(userData_.IaccountID, itemID, std::int32_t(1)));
}

}  // namespace game
