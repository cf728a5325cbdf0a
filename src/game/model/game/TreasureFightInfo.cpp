#include "game/model/game/TreasureFightInfo.h"

#include <algorithm>

#include "game/model/csvData/CsvCells.h"
#include "game/model/game/CombatMath.h"
#include "game/model/game/NatureText.h"
#include "game/model/game/RowOrEmpty.h"

namespace game {

namespace {

// The class columns ValueOne .. ValueNine, by class 1..9.
constexpr std::array<int, 9> kClassColumns{Treasure::ID_ValueOne,   Treasure::ID_ValueTwo,  Treasure::ID_ValueThree,
                                           Treasure::ID_ValueFour,  Treasure::ID_ValueFive, Treasure::ID_ValueSix,
                                           Treasure::ID_ValueSeven, Treasure::ID_ValueEight, Treasure::ID_ValueNine};

}  // namespace

TreasureFightInfo::TreasureFightInfo(std::shared_ptr<STreasureInfoToClient> record, const CsvManager* csv)
    : sTquipmentInfoToClient(std::move(record)), csv_(csv) {
    readRows();
    readClass();
}

std::shared_ptr<TreasureFightInfo> TreasureFightInfo::creatTempEmpty(const CsvManager* csv) {
    // No lookup: an empty record names no row, and a miss line would only be noise.
    auto view = std::make_shared<TreasureFightInfo>(std::make_shared<STreasureInfoToClient>(), nullptr);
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
    treasure = rowOrEmpty<Treasure>(csv_, "ID", readFor_);
    // One miss is logged, not two: a treasure without its row has no item either.
    item = treasure == &emptyRow<Treasure>() ? &emptyRow<Item>() : rowOrEmpty<Item>(csv_, "ItemID", treasure->ItemID());
    parseAttributes(treasure->AttributeValue(), base_);
}

void TreasureFightInfo::readClass() {
    // Parsed afresh: a stat of an earlier class that this class lacks keeps no value.
    parseAttributes(classColumn(sTquipmentInfoToClient->dwClass), refining_, &refiningAttribute_);
}

std::string_view TreasureFightInfo::classColumn(std::int32_t cls) const {
    if (cls < 1 || cls > 9) return {};
    return treasure->GetValue(kClassColumns[std::size_t(cls - 1)]).asText();
}

bool TreasureFightInfo::hasRow() const { return treasure != &emptyRow<Treasure>(); }

std::int32_t TreasureFightInfo::getValue(std::int32_t stat) const {
    return CombatMath::add(base_.GetValue(stat).asInt(), refining_.GetValue(stat).asInt());
}

std::int32_t TreasureFightInfo::getAddValue(std::int32_t stat, std::int32_t cls, bool relative) const {
    if (relative) cls = CombatMath::add(cls, sTquipmentInfoToClient->dwClass);
    const std::int32_t base = base_.GetValue(stat).asInt();
    if (std::find(refiningAttribute_.begin(), refiningAttribute_.end(), stat) == refiningAttribute_.end()) return base;
    for (const CsvCells::Pair& p : CsvCells::pairList(classColumn(cls)))
        if (p.first == stat) return CombatMath::add(base, p.second);
    return base;
}

std::string TreasureFightInfo::getNature() const { return natureLines(treasure->AttributeValue(), natureName); }

std::string TreasureFightInfo::getNatureValue() const {
    return natureLines(treasure->AttributeValue(),
                       [this](std::string& out, std::int32_t stat) { out += std::to_string(getValue(stat)); });
}

void TreasureFightInfo::update() {
    if (sTquipmentInfoToClient->dwTreasureID != readFor_) readRows();
    readClass();
}

std::string_view TreasureFightInfo::upExpAt(std::int32_t quality, std::int32_t cls) {
    if (quality < 4 || quality > 5 || cls < 0 || cls > 10) return {};
    return upExp[std::size_t(quality - 4)][std::size_t(cls)];
}

std::string TreasureFightInfo::expText() const {
    return std::to_string(sTquipmentInfoToClient->dwExp) + "/" +
           std::string(upExpAt(item->Qual(), sTquipmentInfoToClient->dwClass));
}

}  // namespace game
