#pragma once
// The players the development server makes and the rewards it hands out, all read from
// the development tables so that what the client shows has rows behind it.
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/LoginSync.h"
#include "game/manager/CsvManager.h"
#include "game/model/csvData/Vip.h"
#include "game/network/packets/classes/SOfflinePlayerInfoPvpToClient.h"

namespace devserver {

// The currencies of drop lists.
inline constexpr std::int32_t kCoins = 90001;
inline constexpr std::int32_t kDiamonds = 90002;
inline constexpr std::int32_t kPrestige = 90003;
inline constexpr std::int32_t kExperience = 90005;
// The item that stands for one chapter-boss fight.
inline constexpr std::int32_t kBossTicket = 80001;

// The made-up players of the arena and of plunder: the high half of their account ids.
inline constexpr std::uint32_t kArenaAccounts = 0x7A000000u;
inline constexpr std::uint32_t kPlunderAccounts = 0x7B000000u;
// The arena rank of a new player.
inline constexpr std::int32_t kNewPlayerRank = 120;

// The three first heroes a new character chooses from.
inline constexpr std::int32_t kFirstHeroes[] = {9001, 9007, 9012};

// A new character: at the first level gift's level (2 at least) in the first chapter, with a
// recharge made for the refund wheel, no first hero yet, the first pieces,
// treasure, items and fragments of the tables in the bags, two system mails (one with
// attachments), the chat notice switched on, and an offline-reward record so the first
// notice close shows the summary. `now` is the server clock in seconds.
// treasure, items (two boss tickets among them) and fragments of the tables in the bags,
// and an offline-reward record so the first notice close shows the summary. `now` is the
// server clock in seconds.
LoginSync newPlayer(const game::CsvManager& tables, const std::string& name, std::int32_t headPic, std::int32_t now);

// The heroes and materials the growth screens need, added to a new character: one- and
// two-star heroes to feed, copies of each first hero at several classes and a class-9
// four-star hero with what its breakthrough takes, and coins for advances (HeroGrowArea).
void addGrowthHeroes(const game::CsvManager& tables, LoginSync& player);
// What the hero list and the handbook work on (ComposeArea.cpp): fragment stacks short and
// complete, universal fragments, duplicates in and out of the line-up, heroes to break down.
void addComposeStock(const game::CsvManager& tables, LoginSync& s);
// What the refining and smelting screens need, added to a new character: duplicates of a
// piece in and out of the formation, a class-9 four-star piece with its star-up materials,
// five-star pieces, class-0 treasures, and coins for refining (ForgeArea).
void addForgeThings(const game::CsvManager& tables, LoginSync& player);

// What the activity pages need, added to a new character (ActiveArea): exchange records
// of the first recharge, a permanent and a dated activity and the month card (running
// ten days from `now`), and keys for the card flip.
void addActivityStock(LoginSync& player, std::int32_t now);

// What the idle battle wins in `fights` fights on the map: its coins and experience
// (currencies 90001 and 90005), nothing for an unknown map.
std::vector<game::SBattleDropItemToClient> mapDrops(const game::CsvManager& tables, std::int32_t mapID, std::int32_t fights);

// Seconds one idle fight of the chapter takes (its "Min" column; 30 when it has none).
std::int32_t fightSeconds(const game::CsvManager& tables, std::int32_t sectionID);

// Raises the level while the experience within it reaches the `Levelup` row's need, each
// level taking its need off; a level without a row keeps what piles up. True on a change.
bool raiseLevel(const game::CsvManager& tables, game::SAvatarInfoToClient& avatar);
// Adds to a count of the player's (money, experience): the sum stays within the field, so a
// huge grant, or a player file near the top, saturates instead of wrapping.
void addCapped(std::int32_t& field, std::int32_t n);

// Adds the currencies of a drop list to the exchange's player (coins, diamonds, prestige,
// experience, the level it reaches) and pushes each changed field, the level last.
void grant(const game::CsvManager& tables, DevServer::Exchange& ex, const std::vector<game::SBattleDropItemToClient>& drops);

// Stocking a player being made: the client keeps one stack per fragment and counts an item
// by its first stack, so each set-up adds onto the stack there (one stack whatever the
// order of the set-ups), or a fragment's count is set on its one stack.
void addToStack(LoginSync& player, std::int32_t itemID, std::int32_t count);
void setFragments(LoginSync& player, std::int32_t fragmentID, std::int32_t count);

// Adds `count` of the item to the bag: onto its stack (pushing the count), or as a new
// stack in the first free slot (pushing the new record).
void giveItem(DevServer::Exchange& ex, std::int32_t id, std::int32_t count);
// Takes `count` of the item off its stack, pushing the new count or the stack's removal.
void spendItem(DevServer::Exchange& ex, std::int32_t itemID, std::int32_t count);

// The VIP level as the client reads it: its VIP row lookup takes a level of 0 as 1, so a
// new player is offered (and must be granted) what VIP 1 allows.
std::int32_t vipLevel(const LoginSync& player);
// The VIP row at that level; null when the tables have none.
const game::Vip* vipRow(const game::CsvManager& tables, const LoginSync& player);

// A won fight against another player pays like one idle fight of the player's map (granted
// and saved); a lost one nothing.
std::vector<game::SBattleDropItemToClient> opponentWin(const game::CsvManager& tables, DevServer::Exchange& ex, bool won);

// The daily counts (fast fights bought, the sign-in, salary, stamina gift and gold fortune
// uses) start again on a new server day (UTC); true when they did.
bool startDay(LoginSync& player, std::int32_t now);

// An arena opponent of that rank, made up, near the player's level.
game::SOfflinePlayerInfoPvpToClient arenaOpponent(std::int32_t rank, std::int32_t level);

// What the shop screens need, added to a new character (ShopArea): diamonds, coins,
// prestige and refresh tokens, and a free draw that has come.
void addShopStock(const game::CsvManager& tables, LoginSync& player);

// Loads the development tables the server reads from a folder of comma-separated files.
void loadTables(game::CsvManager& tables, const std::string& folder);

}  // namespace devserver
