#include "game/model/game/EquipmentFightInfo.h"

#include "game/model/game/CombatMath.h"
#include "game/model/game/RowOrEmpty.h"

namespace game {

namespace {

// Strengthening cost factor by item quality.
std::int32_t levelUpFactor(std::int32_t quality) {
    switch (quality) {
        case 1: return 5;
        case 2: return 7;
        case 3: return 9;
        case 4: return 15;
        case 5: return 28;
        default: return 0;
    }
}

}  // namespace

EquipmentFightInfo::EquipmentFightInfo(std::shared_ptr<SEquipmentInfoToClient> record, const CsvManager* csv)
    : sEquipmentInfoToClient(std::move(record)), csv_(csv) {
    rows_.readFor = sEquipmentInfoToClient->dwEquipmentID;
    readRows(rowOrEmpty<Equipment, "ID">(csv_, rows_.readFor));
}

std::shared_ptr<EquipmentFightInfo> EquipmentFightInfo::creatTempEmpty(const CsvManager* csv) {
    // No lookup: an empty record names no row, and a miss line would only be noise.
    auto view = std::make_shared<EquipmentFightInfo>(std::make_shared<SEquipmentInfoToClient>(), nullptr);
    view->csv_ = csv;
    view->type = TYPE_EMPTY;
    return view;
}

std::shared_ptr<EquipmentFightInfo> EquipmentFightInfo::creatFromEquip(const Equipment& row, const CsvManager* csv) {
    auto record = std::make_shared<SEquipmentInfoToClient>();
    record->dwEquipmentID = row.ID();
    return std::make_shared<EquipmentFightInfo>(std::move(record), csv);
}

void EquipmentFightInfo::readRows(const Equipment* row) const {
    rows_.equipment = row;
    if (row == &emptyRow<Equipment>()) {
        // One miss is logged, not two: a piece without its row has no item either.
        rows_.item = &emptyRow<Item>();
    } else {
        rows_.item = rowOrEmpty<Item, "ItemID">(csv_, row->ItemID());
    }
    const EquipmentStatRows* parsed = csv_ ? csv_->derivedOf<Equipment, EquipmentStatRows>() : nullptr;
    rows_.stats = parsed ? &parsed->of(row) : &EquipmentStatRows::zero();
}

void EquipmentFightInfo::ifChangeID() const {
    const std::int32_t id = sEquipmentInfoToClient->dwEquipmentID;
    if (id == rows_.readFor) return;
    rows_.readFor = id;
    const Equipment* row = csv_ ? csv_->getAppointData<Equipment, "ID">(id) : nullptr;
    if (row) readRows(row);
}

const EquipmentFightInfo::Rows& EquipmentFightInfo::rows() const {
    ifChangeID();
    return rows_;
}

const Equipment* EquipmentFightInfo::equipment() const { return rows().equipment; }
const Item* EquipmentFightInfo::item() const { return rows().item; }
bool EquipmentFightInfo::hasRow() const { return rows().equipment != &emptyRow<Equipment>(); }

std::int32_t EquipmentFightInfo::valueAt(std::int32_t stat, std::int32_t level, std::int32_t cls) const {
    if (!StatCells::isStat(stat)) return 0;
    const EquipmentStatRows::Entry& e = *rows().stats;
    const std::size_t s = std::size_t(stat);
    return CombatMath::grown(e.base[s], level, e.strengthen[s], e.refining[s], cls);
}

void EquipmentFightInfo::addValuesTo(std::array<std::int64_t, 15>& sums) const {
    const EquipmentStatRows::Entry& e = *rows().stats;
    const std::int32_t level = sEquipmentInfoToClient->dwLevel, cls = sEquipmentInfoToClient->dwClass;
    for (std::size_t s = 1; s < sums.size(); ++s) sums[s] += CombatMath::grown(e.base[s], level, e.strengthen[s], e.refining[s], cls);
}

std::int32_t EquipmentFightInfo::getValue(std::int32_t stat) const {
    return valueAt(stat, sEquipmentInfoToClient->dwLevel, sEquipmentInfoToClient->dwClass);
}

std::int32_t EquipmentFightInfo::getAddValue(std::int32_t stat, std::int32_t level, std::int32_t cls, bool relative) const {
    if (relative) {
        level = CombatMath::add(level, sEquipmentInfoToClient->dwLevel);
        cls = CombatMath::add(cls, sEquipmentInfoToClient->dwClass);
    }
    return valueAt(stat, level, cls);
}

std::string EquipmentFightInfo::getNature() const { return StatCells::lines(equipment()->AttributeValue(), StatCells::name); }

std::string EquipmentFightInfo::getNatureValue() const {
    return StatCells::lines(equipment()->AttributeValue(),
                       [this](std::string& out, std::int32_t stat) { out += std::to_string(getValue(stat)); });
}

std::int32_t EquipmentFightInfo::getLevelUpEquipMoney(std::int32_t level, std::int32_t quality) const {
    if (level < 0) level = sEquipmentInfoToClient->dwLevel;
    if (quality < 0) quality = item()->Qual();
    return CombatMath::mul(CombatMath::add(CombatMath::mul(level, level), level), levelUpFactor(quality));
}

std::int32_t EquipmentFightInfo::getNextQualLevelUp() const {
    const std::int32_t quality = item()->Qual();
    if (quality == 5) return 0;
    constexpr std::int32_t kSteps = 200;
    // The most the 200 steps at the next quality can reach; once the coins spent pass it the
    // answer is 0, so a wild level from the server ends the sum early.
    std::int64_t reachable = 0;
    for (std::int32_t i = 0; i < kSteps; ++i) reachable += getLevelUpEquipMoney(i, quality + 1);
    std::int64_t spent = 0;
    const std::int32_t level = sEquipmentInfoToClient->dwLevel;
    if (levelUpFactor(quality) > 0)
        for (std::int32_t lv = 0; lv < level && spent <= reachable; ++lv) spent += getLevelUpEquipMoney(lv, quality);
    // A sum past the coins spent buys one level less; a sum equal to them buys that level.
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < kSteps; ++i) {
        sum += getLevelUpEquipMoney(i, quality + 1);
        if (sum > spent) return i - 1;
        if (sum == spent) return i;
    }
    return 0;
}

std::int32_t EquipmentFightInfo::getAdvancedEquipMoney() const {
    const std::int32_t next = CombatMath::add(sEquipmentInfoToClient->dwClass, 1);
    switch (item()->Qual()) {
        case 1: return CombatMath::mul(next, 100);
        case 2: return CombatMath::mul(next, 300);
        case 3: return CombatMath::add(CombatMath::mul(next, 54000), 36000);
        case 4: return CombatMath::add(CombatMath::mul(next, 108000), 72000);
        case 5: return CombatMath::add(CombatMath::mul(next, 216000), 144000);
        default: return 0;
    }
}

void EquipmentFightInfo::update() { ifChangeID(); }

}  // namespace game
