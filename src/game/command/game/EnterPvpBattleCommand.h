#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/skill/AutoFight.h"
#include "runtime/context/Command.h"

namespace game {

class CsvManager;
struct GatewayClienAndGameBattle_Game2ClientCheckMight;
struct GatewayClienAndGamePVP_Game2ClienPVPAtkInfo;

// Queues an opponent's team into the idle battle, in place of a queued boss, and shows the
// idle-battle screen; the opponent is fought when the current countdown ends.
class EnterPvpBattleCommand : public rt::Command, public NetworkCommand {
public:
    using Heroes = std::vector<SHeroInfoToClient>;
    using Equipment = std::vector<SEquipmentInfoToClient>;
    using Treasures = std::vector<STreasureInfoToClient>;

    explicit EnterPvpBattleCommand(rt::Injector& injector);
    void execute(const AutoFight::Opponent& record, const GatewayClienAndGamePVP_Game2ClienPVPAtkInfo& lineup);

    // The views of the line-up heroes (a positive hero id in slots 0 to 5), in list order,
    // each with its gear; `list` is emptied first (a new one when none is given).
    static AutoFight::HeroViews& getActiveHero(AutoFight::HeroViews& list, const Heroes& heroes,
                                               const Equipment* equipment, const Treasures* treasures,
                                               const CsvManager* csv);
    static HeroFightInfo::EquipmentViews findHeroEquipmentInfo(std::int32_t slot, const Equipment* equipment,
                                                               const CsvManager* csv);
    static HeroFightInfo::TreasureViews findTreasureInfo(std::int32_t slot, const Treasures* treasures,
                                                         const CsvManager* csv);
    // The might check's reply: only a failed result is shown (no request here asks for it).
    void onRes(const GatewayClienAndGameBattle_Game2ClientCheckMight& reply);
};

}  // namespace game
