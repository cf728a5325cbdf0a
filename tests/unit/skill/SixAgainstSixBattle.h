#pragma once
// The battle of the fight bench and of the fight's recorded course: the development
// formation against a rival team of six on the development tables, seed 42, simulated on
// a manual clock with nothing drawing it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Skill.h"
#include "game/model/networkData/UserData.h"
#include "game/skill/AutoFight.h"
#include "game/skill/FightDamageCommand.h"
#include "game/skill/FightDamageSignal.h"
#include "game/skill/SeededFightRandom.h"
#include "game/skill/SkillResultManager.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"
#include "unit/tables/DevData.h"

namespace sixagainstsix {

inline std::shared_ptr<game::SHeroInfoToClient> hero(int id, int pos) {
    auto h = std::make_shared<game::SHeroInfoToClient>();
    h->dwHeroID = id;
    h->dwPos = pos;
    h->dwLevel = 30;
    h->dwClass = 5;
    return h;
}

struct Battle {
    game::CsvManager csv;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::TweenManager tweens{loop};
    game::SeededFightRandom random{42};
    game::SkillResultManager results{loop, tweens, random};
    game::FightDamageSignal damage;
    game::UserData user, rival;
    game::AutoFight fight{loop, tweens, random};
    game::AutoFight::HeroViews rivals;
    rt::Connection cast;
    // Told of each cast before it is resolved, and after each turn.
    std::function<void(game::FightHP&, const game::Skill&)> onCast;
    std::function<void()> afterTurn;

    Battle() {
        devdata::loadTexts(csv);
        cast = damage.add([this](game::FightHP& a, const std::vector<std::shared_ptr<game::FightHP>>& all,
                                 const game::Skill& s) {
            if (onCast) onCast(a, s);
            game::FightDamageCommand(results).execute(a, all, s);
        });
        for (game::UserData* u : {&user, &rival}) {
            u->setTables(&csv);
            u->AvatarInfo = std::make_shared<game::SAvatarInfoToClient>();
            u->AvatarInfo->dwOfflineSectionID = 1001;
        }
        user.listHeroInfoToClient = {hero(9001, 0), hero(9002, 1), hero(9003, 2),
                                     hero(9005, 3), hero(9006, 4), hero(9007, 5)};
        rival.listHeroInfoToClient = {hero(9008, 0), hero(9009, 1), hero(9010, 2),
                                      hero(9011, 3), hero(9012, 4), hero(9004, 5)};
        rivals = rival.getActiveHero();
    }
    // Starts the idle battle; listeners of the fight's signals are added before this.
    void start() { fight.init(user, csv, damage, results); }
    std::int64_t turns = 0;  // loop turns run
    void turn(std::int64_t ms) {
        clock.advance(ms);
        loop.turn();
        ++turns;
        if (afterTurn) afterTurn();
    }
    // The next turn of a cadence of `ms`, skipping the turns of it that would do nothing:
    // the course of turning every `ms`, without its empty turns.
    void step(std::int64_t ms) {
        const auto quiet = loop.msUntilWork();
        turn(quiet > ms ? (quiet + ms - 1) / ms * ms : ms);
    }
    // The countdown in whole seconds up to the next fight, against the rival team.
    void untilTheRivalFight() {
        fight.monsters = rivals;
        fight.data = game::SOfflinePlayerInfoPvpToClient();
        while (!fight.fighting()) turn(1000);
    }
};

}  // namespace sixagainstsix
