#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/signal/Signal.h"

namespace game {

class FightDamageSignal;
class FightHP;
class FightData;
class HeroFightInfo;
class Map;
class ModelData;
class Monster;
class SkillResultManager;

// The board battle: its map, its fighters, the star rating and the win test. The set-up
// operations take the battle's data and build nothing yet: no board-battle screen drives
// a fight from them.
class FightModel {
public:
    using HeroViews = std::vector<std::shared_ptr<HeroFightInfo>>;
    using Ids = std::vector<std::string>;

    const Map* map = nullptr;
    // The storehouse or discovery data of the battle, set by the checkpoint screen.
    std::any data;
    ModelData* modelData = nullptr;
    std::vector<std::shared_ptr<FightHP>> fightHPs;
    std::vector<const Monster*> monsters;
    std::int32_t _emeryFight = 0;
    static const std::map<std::int32_t, std::int32_t>& bossIDs();

    // What the last set-up operation was given, kept for the screen that will build the
    // fighters from it.
    struct SetUp {
        std::string kind;  // "init", "initFrist", "initTeshu", "initQiyu", "initGreatway", "initPvp", "initBoss"
        Ids monsterIds, enemyIds;
        std::size_t heroes = 0;
        std::vector<std::int32_t> npcHP;
        std::int32_t playerLevel = 0, playerClass = 0;
        double hpFactor = 1, attackFactor = 1;
        std::int32_t bossLevel = 0, bossHP = 0, addFight = 0;
    };
    SetUp setUp;

    // True when the enemies are all down, false when the own side is.
    rt::Signal<bool> vetorySiganl;
    FightData* fightData() const;

    // 3 stars with no own fighter down, 2 with one, 1 otherwise.
    int getStar() const;
    // Stops the board and reports the side that is down; both down is a win.
    void check();
    // Drops every listener of the result and disposes every fighter (the list keeps them).
    void clear();

    void init(const Map* map, ModelData& board, const Ids& monsterIds, const HeroViews& heroes,
              FightDamageSignal* damage, SkillResultManager* results);
    void initFrist(const Map* map, ModelData& board, const Ids& mine, const Ids& enemies, FightDamageSignal* damage,
                   SkillResultManager* results);
    void initTeshu(const Map* map, ModelData& board, const Ids& monsterIds, const HeroViews& heroes,
                   const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel, std::int32_t playerClass,
                   FightDamageSignal* damage, SkillResultManager* results);
    void initQiyu(const Map* map, ModelData& board, const Ids& monsterIds, const HeroViews& heroes,
                  const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel, std::int32_t playerClass,
                  FightDamageSignal* damage, SkillResultManager* results);
    void initGreatway(const Map* map, ModelData& board, const Ids& monsterIds, const HeroViews& heroes, double hpFactor,
                      double attackFactor, std::int32_t playerLevel, std::int32_t playerClass, FightDamageSignal* damage,
                      SkillResultManager* results);
    void initPvp(const Map* map, ModelData& board, const HeroViews& enemies, const HeroViews& heroes,
                 FightDamageSignal* damage, SkillResultManager* results);
    void initBoss(const Map* map, ModelData& board, const Ids& monsterIds, const HeroViews& heroes,
                  std::int32_t bossLevel, std::int32_t bossHP, std::int32_t addFight, FightDamageSignal* damage,
                  SkillResultManager* results);

private:
    // The storehouse and adventure set-ups record the same arguments.
    void recordSaved(const char* kind, const Ids& monsterIds, const HeroViews& heroes,
                     const std::vector<std::int32_t>& npcHP, std::int32_t playerLevel, std::int32_t playerClass);
};

}  // namespace game
