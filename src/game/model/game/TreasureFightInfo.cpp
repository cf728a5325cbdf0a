/*
 * Joins a treasure's server record to its table rows and adds the bonus of its refining class to
 * the base values. Construction looks up the rows and picks the class; getValue then reads that
 * kept state, so a change in the record reaches it only after update(). The row pointers are never
 * null, because a miss falls back to shared empty rows whose numbers are 0.
 */
#include "game/model/game/TreasureFightInfo.h"

#include <optional>

#include "game/model/csvData/CsvCells.h"
#include "game/model/game/CombatMath.h"
#include "game/model/game/RowOrEmpty.h"

namespace game {

TreasureFightInfo::TreasureFightInfo(std::shared_ptr<STreasureInfoToClient> record, const CsvManager* csv)
    : sTquipmentInfoToClient(std::move(record)), csv_(csv) {
    readRows();
    readClass();
}

std::shared_ptr<TreasureFightInfo> TreasureFightInfo::creatTempEmpty(const CsvManager* csv) {
    // No lookup: an empty record names no row, and a miss line would only be noise.
    auto view = std::make_shared<TreasureFightInfo>(std::make_shared<STreasureInfoToClient>(), nullptr);
    // Set after construction, so that a later update() can look up rows once the record names a
    // treasure; the type stays empty through that.
    view->csv_ = csv;
    view->type = TYPE_EMPTY;
    return view;
}

std::shared_ptr<TreasureFightInfo> TreasureFightInfo::creatFromEquip(const Treasure& row, const CsvManager* csv) {
    auto record = std::make_shared<STreasureInfoToClient>();
    record->dwTreasureID = row.ID();
    return std::make_shared<TreasureFightInfo>(std::move(record), csv);
}

void TreasureFightInfo::readRows() {
    readFor_ = sTquipmentInfoToClient->dwTreasureID;
    treasure = rowOrEmpty<Treasure, "ID">(csv_, readFor_);
    // One miss is logged, not two: a treasure without its row has no item either.
    item = treasure == &emptyRow<Treasure>() ? &emptyRow<Item>() : rowOrEmpty<Item, "ItemID">(csv_, treasure->ItemID());
    const TreasureStatRows* parsed = csv_ ? csv_->derivedOf<Treasure, TreasureStatRows>() : nullptr;
    stats_ = parsed ? &parsed->of(treasure) : &TreasureStatRows::zero();
}

void TreasureFightInfo::readClass() {
    // The whole bonus of one class: nothing of an earlier class stays.
    const std::int32_t cls = sTquipmentInfoToClient->dwClass;
    parsedClass_ = cls >= 1 && cls < TreasureStatRows::kClasses ? cls : 0;
}

bool TreasureFightInfo::hasRow() const { return treasure != &emptyRow<Treasure>(); }

std::int32_t TreasureFightInfo::getValue(std::int32_t stat) const {
    return CombatMath::add(StatCells::at(stats_->base, stat), StatCells::at(refining(), stat));
}

void TreasureFightInfo::addValuesTo(std::array<std::int64_t, 15>& sums) const {
    const StatCells::Stats& bonus = refining();
    // Adds on top of what sums already holds, so several pieces can share one array.
    for (std::size_t s = 1; s < sums.size(); ++s) sums[s] += CombatMath::add(stats_->base[s], bonus[s]);
}

std::int32_t TreasureFightInfo::getAddValue(std::int32_t stat, std::int32_t cls, bool relative) const {
    if (relative) cls = CombatMath::add(cls, sTquipmentInfoToClient->dwClass);
    const std::int32_t base = StatCells::at(stats_->base, stat);
    const std::uint16_t held = stats_->ids[std::size_t(parsedClass_)];
    // isStat must come first, as it keeps the shift within the bits of the mask. A stat missing
    // from the bonus in use gives base alone, even when the column of cls has it.
    if (!StatCells::isStat(stat) || !(held & (1u << stat))) return base;
    std::optional<std::int32_t> first;
    CsvCells::forEachPair(TreasureStatRows::classColumn(*treasure, cls), [&](const CsvCells::Pair& p) {
        // The first pair wins: pairs of 30 and 50 for one stat give base plus 30.
        if (p.first == stat && !first) first = p.second;
    });
    return CombatMath::add(base, first.value_or(0));
}

std::string TreasureFightInfo::getNature() const { return StatCells::lines(treasure->AttributeValue(), StatCells::name); }

std::string TreasureFightInfo::getNatureValue() const {
    // Walks the same cell as getNature, so the lines of both texts match up; a stat found only in
    // the bonus gets no line.
    return StatCells::lines(treasure->AttributeValue(),
                       [this](std::string& out, std::int32_t stat) { out += std::to_string(getValue(stat)); });
}

void TreasureFightInfo::update() {
    if (sTquipmentInfoToClient->dwTreasureID != readFor_) readRows();
    readClass();
}

// Quality 5 at class 3 gives "180"; class 10 gives the full-level text in place of a number.
std::string_view TreasureFightInfo::upExpAt(std::int32_t quality, std::int32_t cls) {
    if (cls < 0 || cls > 10) return {};
    // The table has rows for qualities 4 and 5 only: any other reads the nearest one.
    return upExp[quality >= 5 ? 1 : 0][std::size_t(cls)];
}

// 45 experience at quality 4 and class 2 reads "45/100".
std::string TreasureFightInfo::expText() const {
    return std::to_string(sTquipmentInfoToClient->dwExp) + "/" +
           std::string(upExpAt(item->Qual(), sTquipmentInfoToClient->dwClass));
}

}  // namespace game
