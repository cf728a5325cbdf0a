/*
 * Decides who has won a board battle and with how many stars, and records what each battle was set
 * up with. The win test reads the life of the listed fighters, stops the attached board and then
 * tells the listeners. The set-up operations share one record, which each replaces whole; they
 * neither fill the fighter list nor attach the board, which ModelData::initData does.
 */
#include "game/board/FightModel.h"

#include "game/board/ModelData.h"
#include "game/skill/FightHP.h"

namespace game {

const std::map<std::int32_t, std::int32_t>& FightModel::bossIDs() {
    static const std::map<std::int32_t, std::int32_t> ids{{990001, 8001}, {990002, 8002}};
    return ids;
}

// The tally lives inside the board, so the pointer is null without a board and must not be kept
// beyond the board's life.
FightData* FightModel::fightData() const { return modelData ? &modelData->fightData : nullptr; }

// A life of 0 or less is a loss. With three own fighters at 50, 0 and 20, counted is 3 and alive
// is 2, so one is lost and the rating is 2. With no own fighter listed nothing is lost, which
// gives 3.
int FightModel::getStar() const {
    int counted = 0, alive = 0;
    for (const auto& f : fightHPs) {
        if (!f || f->type != FightHP::TYPE_MINE) continue;
        ++counted;
        if (f->_hp > 0) ++alive;
    }
    const int lost = counted - alive;
    return lost == 0 ? 3 : lost == 1 ? 2 : 1;
}

void FightModel::check() {
    int mine = 0, emery = 0;
    for (const auto& f : fightHPs) {
        if (!f || f->_hp <= 0) continue;
        if (f->type == FightHP::TYPE_MINE) ++mine;
        if (f->type == FightHP::TYPE_EMERY) ++emery;
    }
    // The enemies are tested first, so a board where both sides are down is a win (the
    // idle battle calls that a draw).
    if (emery == 0) {
        // The board stops before the result goes out, so a listener finds input closed, and a
        // battle it starts in response is not stopped again from here.
        if (modelData) modelData->gameStop();
        vetorySiganl.dispatch(true);
    } else if (mine == 0) {
        if (modelData) modelData->gameStop();
        vetorySiganl.dispatch(false);
    }
}

// Listeners have to connect again before the next battle; the board pointer and the set-up record
// stay as they are.
void FightModel::clear() {
    vetorySiganl.removeAll();
    for (auto& f : fightHPs)
        if (f) f->dispose();
}

void FightModel::init(const Map*, ModelData&, const Ids& monsterIds, const HeroViews& heroes,
                      FightDamageSignal*, SkillResultManager*) {
    // Starting from a fresh record keeps values of the battle before from surviving, such as a
    // factor set by initGreatway.
    setUp = SetUp();
    setUp.kind = "init";
    setUp.monsterIds = monsterIds;
    setUp.heroes = heroes.size();
}
void FightModel::initFrist(const Map*, ModelData&, const Ids& mine, const Ids& enemies, FightDamageSignal*,
                           SkillResultManager*) {
    setUp = SetUp();
    setUp.kind = "initFrist";
    // The own side's ids go into monsterIds here, so a reader of the record has to look at kind
    // before using them.
    setUp.monsterIds = mine;
    setUp.enemyIds = enemies;
}
void FightModel::recordSaved(const char* kind, const Ids& monsterIds, const HeroViews& heroes,
                             const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel,
                             std::int32_t playerClass) {
    setUp = SetUp();
    setUp.kind = kind;
    setUp.monsterIds = monsterIds;
    setUp.heroes = heroes.size();
    setUp.npcHP = npcHP;
    setUp.playerLevel = playerLevel;
    setUp.playerClass = playerClass;
}
void FightModel::initTeshu(const Map*, ModelData&, const Ids& monsterIds, const HeroViews& heroes,
                           const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel, std::int32_t playerClass,
                           FightDamageSignal*, SkillResultManager*) {
    recordSaved("initTeshu", monsterIds, heroes, npcHP, playerLevel, playerClass);
}
void FightModel::initQiyu(const Map*, ModelData&, const Ids& monsterIds, const HeroViews& heroes,
                          const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel, std::int32_t playerClass,
                          FightDamageSignal*, SkillResultManager*) {
    recordSaved("initQiyu", monsterIds, heroes, npcHP, playerLevel, playerClass);
}
void FightModel::initGreatway(const Map*, ModelData&, const Ids& monsterIds, const HeroViews& heroes, double hpFactor,
                              double attackFactor, std::int32_t playerLevel, std::int32_t playerClass,
                              FightDamageSignal*, SkillResultManager*) {
    setUp = SetUp();
    setUp.kind = "initGreatway";
    setUp.monsterIds = monsterIds;
    setUp.heroes = heroes.size();
    setUp.playerLevel = playerLevel;
    setUp.playerClass = playerClass;
    setUp.hpFactor = hpFactor;
    setUp.attackFactor = attackFactor;
}
void FightModel::initPvp(const Map*, ModelData&, const HeroViews& enemies, const HeroViews& heroes,
                         FightDamageSignal*, SkillResultManager*) {
    setUp = SetUp();
    setUp.kind = "initPvp";
    setUp.heroes = heroes.size();
    (void)enemies;
}
void FightModel::initBoss(const Map*, ModelData&, const Ids& monsterIds, const HeroViews& heroes, std::int32_t bossLevel,
                          std::int32_t bossHP, std::int32_t addFight, FightDamageSignal*, SkillResultManager*) {
    setUp = SetUp();
    setUp.kind = "initBoss";
    setUp.monsterIds = monsterIds;
    setUp.heroes = heroes.size();
    setUp.bossLevel = bossLevel;
    setUp.bossHP = bossHP;
    setUp.addFight = addFight;
}

}  // namespace game
