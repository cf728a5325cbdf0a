/*
 * Holds the steps shared by the commands that open a board battle. A derived execute calls takeMap
 * to load the map row and monster ids, builds FightModel from them, then calls showBoard. Where
 * the server must agree first, those steps run inside the callback given to mightCheck, which also
 * ends the command.
 */
#include "game/command/game/BoardEntryCommand.h"

#include "game/board/FightModel.h"
#include "game/board/ModelData.h"
#include "game/command/network/NetworkRequestContext.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Map.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SkillResultManager.h"
#include "runtime/context/Injector.h"

namespace game {

// damageSignal and results may be null and are handed to FightModel as they are; uiManager and
// assets are tested before use.
BoardEntryCommand::BoardEntryCommand(rt::Injector& in, std::string name)
    : NetworkCommand(networkRequestContext(in), std::move(name)),
      userData(in.getInstance<UserData>()),
      uiManager(in.tryGetInstance<UIManager>()),
      fightModel(in.getInstance<FightModel>()),
      modelData(in.getInstance<ModelData>()),
      assets(in.tryGetInstance<GameAssetManager>()),
      damageSignal(in.tryGetInstance<FightDamageSignal>()),
      results(in.hasMapping<SkillResultManager>() ? &in.getInstance<SkillResultManager>() : nullptr) {}

void BoardEntryCommand::mightCheck(std::int32_t room, std::function<void()> onPass) {
    using Check = GatewayClienAndGameBattle_Client2GameCheckMight;
    using Reply = GatewayClienAndGameBattle_Game2ClientCheckMight;
    // The reply handler captures this, so the command is held before the request goes out. finish
    // lets it go on a pass and on a refusal alike, after onPass has used the members.
    keepAlive();
    request<Reply>(Session::Gateway, Check::SNew(userData.accountID, room, userData.getAllFight()), Wait::Modal,
                   [this, pass = std::move(onPass)](const Reply& reply) {
                       if (IsRightResCode(reply.dwResult) && pass) pass();
                       finish();
                   });
}

const Map* BoardEntryCommand::mapRow(std::int32_t mapId) const {
    if (!assets) return nullptr;
    return assets->csvManager().getAppointArrFun<Map>([mapId](const Map& r) { return r.MapID() == mapId; },
                                                      CsvManager::ifOnly);
}

bool BoardEntryCommand::takeMap(std::int32_t mapId) {
    // Without a row, map becomes null while monsterIds and the two models keep their earlier
    // values.
    map = mapRow(mapId);
    if (!map) return false;
    fightModel.map = map;
    modelData.difficulty = map->Dif();
    monsterIds.clear();
    const std::string_view npc = map->CheckpointNpc();
    std::size_t from = 0;
    // Splits at each '$': "101$102" gives "101" and "102". An empty text still gives one empty id,
    // and so does a trailing '$'.
    for (;;) {
        const auto at = npc.find('$', from);
        monsterIds.emplace_back(npc.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return true;
}

void BoardEntryCommand::showBoard() {
    if (uiManager) uiManager->ChangeUI(kBoardScreen);
}

void BoardEntryCommand::finish() { release(); }

}  // namespace game
