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
// Family 28: the idle battle's reports, the fast fight, plunder, the might check.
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
// Composing heroes and pieces from fragments (23_3, 24_3) and decomposing heroes (23_14).
void installComposeArea(DevServer& server);
// Families 37 and 24: opening boxes of the bag and strengthening equipment.
void installBagArea(DevServer& server);
// Family 33: the testers' GM requests.
void installGmArea(DevServer& server);
// Family 31: mail claims.
void installMailArea(DevServer& server);
// Family 46: world chat and the lines every login hears.
void installChatArea(DevServer& server);
// Family 23: hero level-up, advance, deify, breakthrough and sanctify.
void installHeroGrowArea(DevServer& server);
// Families 41, 34 and 28: purchases of stamina, exploration tries, arena fights, plunder
// tries and boss fights, priced by the purchases made.
void installPurchaseArea(DevServer& server);
// Families 28 and 45: the idle battle's chapter and the boss tickets.
void installChapterArea(DevServer& server);
// Families 24 and 25: refining and star-up of equipment, smelting, refining of treasures.
void installForgeArea(DevServer& server);
// Families 40 and 38: the exchange list and claims, and the card flip.
void installActiveArea(DevServer& server);
// Families 23, 24, 25: the line-up moves of heroes, pieces and treasures.
void installLineupArea(DevServer& server);
// Family 35: mall rows, packs and hero draws, and the strange shops' contents, purchases
// and refreshes.
void installShopArea(DevServer& server);

// Families 38 and 43: the gold fortune, the stamina gift, the sign-in, the salary, the level
// gifts and the refund wheel.
void installAwardArea(DevServer& server);
// Family 39: the voyage trial's state, runs, card draws, boosts and resets.
void installVoyageArea(DevServer& server);
// Family 44: the storehouse dungeons, their difficulty, award and give-up.
void installStorehouseArea(DevServer& server);
// Family 28: the world boss's window, state, hits, ranking, report and cheers.
void installBossArea(DevServer& server);

}  // namespace devserver
