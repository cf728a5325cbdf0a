/*
 * Builds and discards the per-field integer indexes behind firstWithInt, which asks makeIndex for
 * one on a field's first lookup and reuses it until an appended row clears them all.
 */
#include "game/model/csvData/CsvTable.h"

namespace game {

CsvTableBase::IntIndex::IntIndex(const CsvTableBase& table, int field) {
    const std::size_t n = table.size();
    while ((std::size_t(1) << bits_) < 2 * n + 2) ++bits_;
    // Since at() stops only on a match or a free slot, fewer than half are ever filled: 10 rows
    // get 32 slots.
    slots_.resize(std::size_t(1) << bits_);
    for (std::size_t r = 0; r < n; ++r) {
        const CsvValue& c = table.cells(r)[field];
        if (!c.isInt()) continue;
        Slot& s = slots_[at(c.asInt())];
        if (s.row == 0) s = Slot{c.asInt(), std::uint32_t(r + 1)};  // the first row of a key stays
    }
}

void CsvTableBase::dropDerivedNow() {
    indexes_.clear();
    derived_.clear();
}

const CsvTableBase::IntIndex& CsvTableBase::makeIndex(int field) const {
    if (indexes_.size() <= std::size_t(field)) indexes_.resize(std::size_t(field) + 1);
    auto& index = indexes_[std::size_t(field)];
    if (!index) index = std::make_unique<IntIndex>(*this, field);
    return *index;
}

}  // namespace game
