#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/csvData/Fate.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/EquipmentFightInfo.h"
#include "game/model/game/TreasureFightInfo.h"
#include "game/network/packets/classes/SHeroInfoToClient.h"

namespace game {

class CsvManager;
class UserData;

// One fate of a hero: its row and whether it is active.
struct FateType {
    const Fate* fate = nullptr;
    bool type = false;
};

// The item ids a line-up gives every hero's fates: the base-form item of each team hero.
struct HeroTeamItems {
    std::vector<std::int32_t> ids;
};

// The combat view of one hero: the store's own record (shared, so level, class and hero id
// pushes show at the next read), its Hero row, the views of the gear it wears (none for a
// hero outside the line-up) and its fates. Every stat is worked out again on each read;
// only the row is kept, and it is read again when the record's hero id changed (a
// breakthrough). Fates, their item ids and the gear are fixed when the view is built, so a
// later change of slot or gear shows only in a view built afterwards.
//
// Stats: ATK and HP grow with level and class and are raised by the hero's active fates
// before the gear is added; the twelve others are the row's column plus the gear.
class HeroFightInfo {
public:
    static constexpr std::string_view TYPE_NORMAL = "normal";
    static constexpr std::string_view TYPE_EMPTY = "empty";
    static constexpr int kStatCount = 14;

    using EquipmentViews = std::vector<std::shared_ptr<EquipmentFightInfo>>;
    using TreasureViews = std::vector<std::shared_ptr<TreasureFightInfo>>;
    using HeroIds = std::vector<std::int32_t>;
    // The fourteen stats by id 1..14, at index id - 1.
    using Stats = std::array<std::int32_t, kStatCount>;

    // `team` is the hero ids whose base items count for fate activation; without it, the
    // line-up the store holds. `store` may be null (no line-up then).
    HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                  std::optional<TreasureViews> treasures, std::optional<HeroIds> team, const CsvManager* csv,
                  const UserData* store);
    // The same with the team's items worked out already (teamItems), for a list of views of
    // one line-up.
    HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                  std::optional<TreasureViews> treasures, const HeroTeamItems& team, const CsvManager* csv,
                  const UserData* store);
    // The base-form item of each hero of the team (a hero id without its rows gives none).
    static HeroTeamItems teamItems(const HeroIds& team, const CsvManager* csv);

    // A view on a new empty hero record (hero id 0, no gear) of type TYPE_EMPTY; callers set
    // its record's slot to the place it stands for and read nothing else.
    static std::shared_ptr<HeroFightInfo> creatTempEmpty(const CsvManager* csv, const UserData* store);
    // A view of an unowned hero of that row: level 0, class 0, slot 0, not from the server,
    // no gear, so no fate is active.
    static std::shared_ptr<HeroFightInfo> creatFromHero(const Hero& row, std::optional<HeroIds> team,
                                                        const CsvManager* csv, const UserData* store);

    const Hero* hero() const;
    void setHero(const Hero* row);
    void ifChangeID() const;

    std::int32_t HeroID() const { return sHeroInfoToClient->dwHeroID; }
    std::string_view HeroName() const { return hero()->HeroName(); }
    std::string_view Model() const { return hero()->Model(); }
    std::int32_t ColorType() const { return hero()->ColorType(); }
    std::string_view SkillEquipped() const { return hero()->SkillEquipped(); }

    std::int32_t ATK() const { return stat(1); }
    std::int32_t HP() const { return stat(2); }
    std::int32_t ArmorPen() const { return stat(3); }
    std::int32_t Armor() const { return stat(4); }
    std::int32_t MagicPen() const { return stat(5); }
    std::int32_t MagicResist() const { return stat(6); }
    std::int32_t CriticalChance() const { return stat(7); }
    std::int32_t Tough() const { return stat(8); }
    std::int32_t AR() const { return stat(9); }
    std::int32_t Dodge() const { return stat(10); }
    std::int32_t SuckB() const { return stat(11); }
    std::int32_t Rebound() const { return stat(12); }
    std::int32_t Stun() const { return stat(13); }
    std::int32_t StunResist() const { return stat(14); }
    // The stat of id 1..14; no value for any other id.
    std::optional<std::int32_t> GetValue(std::int32_t id) const;
    // All fourteen at once (one pass over the gear).
    Stats allStats() const;

    std::int32_t FightValue() const;
    static std::int32_t fightValueOf(const Stats& stats);

    // Attack and hit points at another level and class; with `relative` the record's level
    // and class are added, and a hero below quality 5 past class 9 is previewed as the hero
    // it breaks through into, at class 0.
    std::int32_t GetATK(std::int32_t level, std::int32_t cls, bool relative = false) const;
    std::int32_t GetHP(std::int32_t level, std::int32_t cls, bool relative = false) const;
    // The fate multiplier of a stat: (100 + the bonus percent of the active fates on it) / 100.
    double getFate(std::int32_t stat) const;
    // The fates for hero cards, two a line: white when active, grey when not.
    std::string getFateString() const;
    std::string getNature() const;
    std::string getNatureValue() const;
    // Coins to advance the hero one class.
    std::int32_t getAdvancedHeroMoney() const;

    std::shared_ptr<SHeroInfoToClient> sHeroInfoToClient;
    std::optional<EquipmentViews> equipmentFightInfos;
    std::optional<TreasureViews> treasureFightInfos;
    // The item ids that count for fate activation: the base-form items of the team, of the
    // hero's own pieces and of its treasures.
    std::vector<std::int32_t> itemIds;
    std::vector<FateType> fateTypes;
    std::string_view type = TYPE_NORMAL;
    const CsvManager* csvManager;

private:
    std::int32_t stat(std::int32_t id) const;
    double gear(std::int32_t id) const;
    // ATK (id 1) or HP (id 2) of a row at a level and class, with this view's fates and the
    // gear's value of that stat.
    std::int32_t grownStat(const Hero& row, std::int32_t id, std::int32_t level, std::int32_t cls,
                           double gearValue) const;
    // A stat now, given the gear's value of it.
    std::int32_t statOf(const Hero& row, std::int32_t id, double gearValue) const;
    std::int32_t preview(std::int32_t id, std::int32_t level, std::int32_t cls, bool relative) const;
    // The row and the team's items of a view about to be built.
    struct Start {
        const Hero* row;
        HeroTeamItems team;
    };
    static Start start(const SHeroInfoToClient& record, std::optional<HeroIds> team, const CsvManager* csv,
                       const UserData* store);
    HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                  std::optional<TreasureViews> treasures, const Start& start, const CsvManager* csv,
                  const UserData* store);
    HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                  std::optional<TreasureViews> treasures, const Hero* row, const HeroTeamItems& team,
                  const CsvManager* csv, const UserData* store);
    void build(const HeroTeamItems& team);

    const UserData* userData_;
    // The row follows the record's hero id, so it is re-read under const reads.
    mutable const Hero* hero_;
    mutable std::int32_t heroFor_;  // the hero id the row was looked up for
};

// A frozen copy of a view's fight value and fourteen stats, taken before and after a change
// so that the differences can be shown; all fifteen are 0 for no view.
struct HeroInfoBuf {
    static constexpr int kValues = 15;
    explicit HeroInfoBuf(const HeroFightInfo* view = nullptr);

    std::int32_t FightValue = 0;
    std::int32_t ATK = 0, HP = 0, ArmorPen = 0, Armor = 0, MagicPen = 0, MagicResist = 0, CriticalChance = 0, Tough = 0,
                 AR = 0, Dodge = 0, SuckB = 0, Rebound = 0, Stun = 0, StunResist = 0;

    // By position: 0 the fight value, 1..14 the stats by id.
    std::int32_t at(int position) const;
    bool operator==(const HeroInfoBuf&) const = default;
};

}  // namespace game
