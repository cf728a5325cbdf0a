/*
 * Prepares an automatic fight against another player's line-up. execute fills the shared AutoFight
 * with the opponent's record and hero views, then changes to the screen that shows it. The views
 * are built by getActiveHero, which joins each hero with the equipment and treasures of its slot.
 */
#include "game/command/game/EnterPvpBattleCommand.h"

#include "game/command/network/NetworkRequestContext.h"
#include "game/command/network/SessionUi.h"
#include "game/manager/GameAssetManager.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGamePVPFamily.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "runtime/context/Injector.h"

namespace game {

EnterPvpBattleCommand::EnterPvpBattleCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "EnterPvpBattleCommand") {}

void EnterPvpBattleCommand::execute(const AutoFight::Opponent& record,
                                    const GatewayClienAndGamePVP_Game2ClienPVPAtkInfo& lineup) {
    auto& fight = injector().getInstance<AutoFight>();
    const CsvManager* csv = &injector().getInstance<GameAssetManager>().csvManager();
    fight.data = record;
    // Cleared so that a boss id from an earlier fight does not stay in the shared object.
    fight.bossId = 0;
    // Takes over the previous list, if there is one, for reuse; getActiveHero empties it before
    // filling.
    AutoFight::HeroViews team = fight.monsters ? std::move(*fight.monsters) : AutoFight::HeroViews{};
    getActiveHero(team, lineup.listHeroInfoToClient, &lineup.listEquipmentInfoToClient,
                  &lineup.listTreasureInfoToClient, csv);
    fight.monsters = std::move(team);
    // Comes last, so AutoFight is complete before the screen is asked for.
    injector().getInstance<SessionUi>().changeUI(AutoFightScreen::NAME);
}

AutoFight::HeroViews& EnterPvpBattleCommand::getActiveHero(AutoFight::HeroViews& list, const Heroes& heroes,
                                                           const Equipment* equipment, const Treasures* treasures,
                                                           const CsvManager* csv) {
    list.clear();
    // A hero counts with a positive id and a position from 0 to 5; position 6 is left out.
    auto inLineup = [](const SHeroInfoToClient& h) { return h.dwHeroID > 0 && h.dwPos >= 0 && h.dwPos < 6; };
    // Fates count among the opponent's own heroes, not the player's line-up.
    HeroFightInfo::HeroIds team;
    // A separate first pass, because each view built below needs the ids of the whole team.
    for (const auto& h : heroes)
        if (inLineup(h)) team.push_back(h.dwHeroID);
    for (const auto& h : heroes) {
        if (!inLineup(h)) continue;
        list.push_back(std::make_shared<HeroFightInfo>(std::make_shared<SHeroInfoToClient>(h),
                                                       findHeroEquipmentInfo(h.dwPos, equipment, csv),
                                                       findTreasureInfo(h.dwPos, treasures, csv), team, csv, nullptr));
    }
    return list;
}

// Each slot owns three consecutive positions: slot 2 takes 6, 7 and 8. Entries with id 0 are
// skipped, and a null list gives no views. Each match is copied, so the views do not point into
// the reply.
HeroFightInfo::EquipmentViews EnterPvpBattleCommand::findHeroEquipmentInfo(std::int32_t slot,
                                                                          const Equipment* equipment,
                                                                          const CsvManager* csv) {
    HeroFightInfo::EquipmentViews out;
    if (!equipment) return out;
    for (const auto& e : *equipment)
        if (e.dwEquipmentID != 0 && e.dwPos >= slot * 3 && e.dwPos <= slot * 3 + 2)
            out.push_back(std::make_shared<EquipmentFightInfo>(std::make_shared<SEquipmentInfoToClient>(e), csv));
    return out;
}

// Uses the same three positions per slot as the equipment.
HeroFightInfo::TreasureViews EnterPvpBattleCommand::findTreasureInfo(std::int32_t slot, const Treasures* treasures,
                                                                    const CsvManager* csv) {
    HeroFightInfo::TreasureViews out;
    if (!treasures) return out;
    for (const auto& t : *treasures)
        if (t.dwTreasureID != 0 && t.dwPos >= slot * 3 && t.dwPos <= slot * 3 + 2)
            out.push_back(std::make_shared<TreasureFightInfo>(std::make_shared<STreasureInfoToClient>(t), csv));
    return out;
}

// Called for its effect of showing the text of a failed result; the returned value is not needed.
void EnterPvpBattleCommand::onRes(const GatewayClienAndGameBattle_Game2ClientCheckMight& reply) {
    IsRightResCode(reply.dwResult);
}

}  // namespace game
