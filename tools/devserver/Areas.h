#pragma once
// The feature areas of the development server, one file per message family: each adds its
// handlers to the server's table (DevServer::on).

namespace devserver {

class DevServer;

// Family 1: login at the account server, the server list and the server choice.
void installAccountArea(DevServer& server);
// Families 11 and 12: gateway login, enter game, character creation, heartbeat answers.
void installGatewayArea(DevServer& server);
// Family 21: the guide step and the first hero.
void installPlayerDataArea(DevServer& server);
// Family 28: the idle battle's reports, the fast fight, boss hits, plunder, the might check.
void installBattleArea(DevServer& server);
// Family 34: exploration runs.
void installDescoveryArea(DevServer& server);
// Family 36: the arena list, line-ups and fight reports.
void installPvpArea(DevServer& server);
// Plunder targets (28_27) and treasure composing (25_3).
void installPlunderArea(DevServer& server);
// Family 38: gift codes.
void installGiftCodeArea(DevServer& server);
// Family 43: recharges: every order gets an id (43_2), every payment check (43_4) and
// receipt (43_9) passes, and a checked order is pushed as credited (43_7).
void installPaymentArea(DevServer& server);
// Family 47: the automatic-smelting settings.
void installSetArea(DevServer& server);
// Family 33: the testers' GM requests.
void installGmArea(DevServer& server);

}  // namespace devserver
