#include "game/model/game/HeroFightInfo.h"

#include <algorithm>

#include "game/model/csvData/EquipmentNature.h"
#include "game/model/game/CombatMath.h"
#include "game/model/game/RowOrEmpty.h"
#include "game/model/game/StatCells.h"
#include "game/model/networkData/UserData.h"
#include "game/utils/MathUtils.h"
#include "game/utils/StringUtils.h"

namespace game {

namespace {

// The Hero column of each stat 3..14 (ATK and HP grow and have three columns each).
constexpr std::array<int, HeroFightInfo::kStatCount + 1> kRowColumn{
    0, 0, 0, Hero::ID_ArmorPen, Hero::ID_Armor, Hero::ID_MagicPen, Hero::ID_MagicResist, Hero::ID_CriticalChance,
    Hero::ID_Tough, Hero::ID_AR, Hero::ID_Dodge, Hero::ID_SuckB, Hero::ID_Rebound, Hero::ID_Stun, Hero::ID_StunResist};

// (100 + 2x) / (100 + x), applied as "times 100 + 2x, then divided by 100 + x".
double scaled(double v, std::int32_t x) { return v * (100.0 + 2.0 * x) / (100.0 + x); }

}  // namespace

HeroFightInfo::HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                             std::optional<TreasureViews> treasures, const Hero* row, const HeroTeamItems& team,
                             const CsvManager* csv, const UserData* store)
    : sHeroInfoToClient(std::move(record)),
      equipmentFightInfos(std::move(equipments)),
      treasureFightInfos(std::move(treasures)),
      csvManager(csv),
      userData_(store),
      hero_(row),
      heroFor_(sHeroInfoToClient->dwHeroID) {
    build(team);
}

HeroFightInfo::HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                             std::optional<TreasureViews> treasures, const HeroTeamItems& team, const CsvManager* csv,
                             const UserData* store)
    : HeroFightInfo(record, std::move(equipments), std::move(treasures), rowOrEmpty<Hero, "HeroID">(csv, record->dwHeroID),
                    team, csv, store) {}

HeroFightInfo::HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                             std::optional<TreasureViews> treasures, std::optional<HeroIds> team, const CsvManager* csv,
                             const UserData* store)
    : HeroFightInfo(record, std::move(equipments), std::move(treasures), start(*record, std::move(team), csv, store), csv,
                    store) {}

HeroFightInfo::HeroFightInfo(std::shared_ptr<SHeroInfoToClient> record, std::optional<EquipmentViews> equipments,
                             std::optional<TreasureViews> treasures, const Start& start, const CsvManager* csv,
                             const UserData* store)
    : HeroFightInfo(std::move(record), std::move(equipments), std::move(treasures), start.row, start.team, csv, store) {}

HeroFightInfo::Start HeroFightInfo::start(const SHeroInfoToClient& record, std::optional<HeroIds> team,
                                          const CsvManager* csv, const UserData* store) {
    Start s{rowOrEmpty<Hero, "HeroID">(csv, record.dwHeroID), {}};
    // A hero without its row has no fates; its team is not looked at.
    if (s.row == &emptyRow<Hero>()) return s;
    if (!team) team = store ? store->getActiveHeroID() : HeroIds{};
    s.team = teamItems(*team, csv);
    return s;
}

HeroTeamItems HeroFightInfo::teamItems(const HeroIds& team, const CsvManager* csv) {
    HeroTeamItems items;
    if (!csv) return items;
    items.ids.reserve(team.size());
    for (std::int32_t heroID : team) {
        const Hero* row = csv->getAppointData<Hero, "HeroID">(heroID);
        const Hero* base = row ? csv->getAppointData<Hero, "HeroID">(row->NoBreach()) : nullptr;
        if (base) items.ids.push_back(base->ItemID());
    }
    return items;
}

void HeroFightInfo::build(const HeroTeamItems& team) {
    if (hero_ == &emptyRow<Hero>()) return;
    // The team's items, then each worn piece by the item of its unbroken piece and each
    // treasure by its own item.
    itemIds.reserve(team.ids.size() + (equipmentFightInfos ? equipmentFightInfos->size() : 0) +
                    (treasureFightInfos ? treasureFightInfos->size() : 0));
    itemIds = team.ids;
    if (equipmentFightInfos)
        for (const auto& e : *equipmentFightInfos)
            if (auto base = e->baseItemID()) itemIds.push_back(*base);
    if (treasureFightInfos)
        for (const auto& t : *treasureFightInfos)
            if (t->hasRow()) itemIds.push_back(t->treasure->ItemID());
    const bool canBeActive = sHeroInfoToClient->dwPos >= 0 && sHeroInfoToClient->dwPos < UserData::kLineupSlots &&
                             sHeroInfoToClient->isFromServer;
    std::string_view fates = hero_->HeroFate();
    if (!fates.empty()) fateTypes.reserve(std::size_t(std::count(fates.begin(), fates.end(), '$')) + 1);
    while (!fates.empty()) {
        const std::size_t end = fates.find('$');
        const Fate* fate = csvManager->getAppointData<Fate, "ID">(CsvValue::toInt32(fates.substr(0, end)));
        fates.remove_prefix(end == std::string_view::npos ? fates.size() : end + 1);
        if (!fate) continue;
        const std::int32_t needed = CsvValue::toInt32(fate->PiecesID());
        const bool held = std::find(itemIds.begin(), itemIds.end(), needed) != itemIds.end();
        fateTypes.push_back(FateType{fate, canBeActive && held});
    }
}

std::shared_ptr<HeroFightInfo> HeroFightInfo::creatTempEmpty(const CsvManager* csv, const UserData* store) {
    // No lookup: hero id 0 names no row, and a miss line would only be noise.
    auto view = std::make_shared<HeroFightInfo>(std::make_shared<SHeroInfoToClient>(), std::nullopt, std::nullopt,
                                                HeroIds{}, nullptr, store);
    view->csvManager = csv;
    view->type = TYPE_EMPTY;
    return view;
}

std::shared_ptr<HeroFightInfo> HeroFightInfo::creatFromHero(const Hero& row, std::optional<HeroIds> team,
                                                            const CsvManager* csv, const UserData* store) {
    auto record = std::make_shared<SHeroInfoToClient>();
    record->dwHeroID = row.HeroID();
    return std::make_shared<HeroFightInfo>(std::move(record), std::nullopt, std::nullopt, std::move(team), csv, store);
}

void HeroFightInfo::ifChangeID() const {
    const std::int32_t id = sHeroInfoToClient->dwHeroID;
    if (id == heroFor_) return;
    heroFor_ = id;
    hero_ = rowOrEmpty<Hero, "HeroID">(csvManager, id);
}

const Hero* HeroFightInfo::hero() const {
    ifChangeID();
    return hero_;
}

void HeroFightInfo::setHero(const Hero* row) {
    hero_ = row ? row : &emptyRow<Hero>();
    heroFor_ = sHeroInfoToClient->dwHeroID;
}

double HeroFightInfo::getFate(std::int32_t stat) const {
    double bonus = 0;
    for (const FateType& f : fateTypes)
        if (f.type && f.fate->BonusTypes() == stat) bonus += f.fate->BonusResult();
    return (100 + bonus) / 100;
}

double HeroFightInfo::gear(std::int32_t id) const {
    double sum = 0;
    if (equipmentFightInfos)
        for (const auto& e : *equipmentFightInfos) sum += e->getValue(id);
    if (treasureFightInfos)
        for (const auto& t : *treasureFightInfos) sum += t->getValue(id);
    return sum;
}

std::int32_t HeroFightInfo::grownStat(const Hero& row, std::int32_t id, std::int32_t level, std::int32_t cls,
                                      double gearValue) const {
    const std::int32_t grown =
        id == 1 ? CombatMath::grown(row.InitialATK(), level, row.LevelupATK(), row.ClassupATK(), cls)
                : CombatMath::grown(row.InitialHP(), level, row.LevelupHP(), row.ClassupHP(), cls);
    return MathUtils::ToInt32(grown * getFate(id) + gearValue);
}

std::int32_t HeroFightInfo::statOf(const Hero& row, std::int32_t id, double gearValue) const {
    if (id <= 2) return grownStat(row, id, sHeroInfoToClient->dwLevel, sHeroInfoToClient->dwClass, gearValue);
    return MathUtils::ToInt32(row.GetValue(kRowColumn[std::size_t(id)]).asInt() + gearValue);
}

std::int32_t HeroFightInfo::stat(std::int32_t id) const { return statOf(*hero(), id, gear(id)); }

std::optional<std::int32_t> HeroFightInfo::GetValue(std::int32_t id) const {
    if (!StatCells::isStat(id)) return std::nullopt;
    return stat(id);
}

HeroFightInfo::Stats HeroFightInfo::allStats() const {
    // The gear sums of all stats in one pass over the gear.
    std::array<std::int64_t, kStatCount + 1> sums{};
    if (equipmentFightInfos)
        for (const auto& e : *equipmentFightInfos) e->addValuesTo(sums);
    if (treasureFightInfos)
        for (const auto& t : *treasureFightInfos) t->addValuesTo(sums);
    const Hero& row = *hero();
    Stats s{};
    for (std::int32_t id = 1; id <= kStatCount; ++id)
        s[std::size_t(id - 1)] = statOf(row, id, double(sums[std::size_t(id)]));
    return s;
}

std::int32_t HeroFightInfo::fightValueOf(const Stats& s) {
    auto v = [&s](std::int32_t id) { return s[std::size_t(id - 1)]; };
    // Left to right as written: offensive stats scale attack, defensive ones hit points.
    double attack = v(1) * 0.17;
    for (std::int32_t id : {3, 5, 7, 9, 11, 13}) attack = scaled(attack, v(id));
    double life = v(2) * 0.047;
    for (std::int32_t id : {4, 6, 8, 10, 12, 14}) life = scaled(life, v(id));
    return MathUtils::ToInt32(attack + life);
}

std::int32_t HeroFightInfo::FightValue() const { return fightValueOf(allStats()); }

std::int32_t HeroFightInfo::preview(std::int32_t id, std::int32_t level, std::int32_t cls, bool relative) const {
    const Hero* row = hero();
    if (relative) {
        level = CombatMath::add(level, sHeroInfoToClient->dwLevel);
        cls = CombatMath::add(cls, sHeroInfoToClient->dwClass);
        // Past class 9 a hero below quality 5 breaks through into another hero, at class 0.
        if (cls > 9 && row->Qual() < 5) {
            row = rowOrEmpty<Hero, "HeroID">(csvManager, row->Breach());
            cls = 0;
        }
    }
    return grownStat(*row, id, level, cls, gear(id));
}

std::int32_t HeroFightInfo::GetATK(std::int32_t level, std::int32_t cls, bool relative) const {
    return preview(1, level, cls, relative);
}

std::int32_t HeroFightInfo::GetHP(std::int32_t level, std::int32_t cls, bool relative) const {
    return preview(2, level, cls, relative);
}

std::string HeroFightInfo::getFateString() const {
    std::string out;
    for (std::size_t i = 0; i < fateTypes.size(); ++i) {
        const FateType& f = fateTypes[i];
        out += "<font family=@FONTNAME color='";
        out += f.type ? "#FFFFFF" : "#808080";
        out += "'>【";
        out += StringUtils::escapeHTMLText(f.fate->NameOfFate());
        out += "】</font>";
        // Two fates a line.
        out += i % 2 == 1 ? "<br>" : "      ";
    }
    return out;
}

std::string HeroFightInfo::getNature() const {
    return std::string(EquipmentNature::GetMessage(1)) + "：<br>" + std::string(EquipmentNature::GetMessage(2)) + "：";
}

std::string HeroFightInfo::getNatureValue() const { return std::to_string(ATK()) + "<br>" + std::to_string(HP()); }

std::int32_t HeroFightInfo::getAdvancedHeroMoney() const {
    const std::int32_t next = CombatMath::add(sHeroInfoToClient->dwClass, 1);
    switch (hero()->Qual()) {
        case 1: return CombatMath::mul(next, 200);
        case 2: return CombatMath::mul(next, 600);
        case 3: return CombatMath::mul(next, 3000);
        case 4: return CombatMath::mul(next, 6000);
        case 5: return CombatMath::mul(next, 18000);
        default: return 0;
    }
}

HeroInfoBuf::HeroInfoBuf(const HeroFightInfo* view) {
    if (!view) return;
    const HeroFightInfo::Stats s = view->allStats();
    FightValue = HeroFightInfo::fightValueOf(s);
    std::int32_t* fields[] = {&ATK, &HP, &ArmorPen, &Armor, &MagicPen, &MagicResist, &CriticalChance,
                              &Tough, &AR, &Dodge, &SuckB, &Rebound, &Stun, &StunResist};
    for (std::size_t i = 0; i < s.size(); ++i) *fields[i] = s[i];
}

std::int32_t HeroInfoBuf::at(int position) const {
    const std::int32_t values[kValues] = {FightValue, ATK,   HP,    ArmorPen, Armor,   MagicPen, MagicResist, CriticalChance,
                                          Tough,      AR,    Dodge, SuckB,    Rebound, Stun,     StunResist};
    return position >= 0 && position < kValues ? values[position] : 0;
}

}  // namespace game
