#pragma once
#include <cstdint>
#include <string_view>

#include "game/manager/CsvManager.h"

namespace game {

// The shared empty row of a table: every number 0, every text empty.
template <class Row>
const Row& emptyRow() {
    static const Row empty;
    return empty;
}

// The row a combat view reads, looked up once when the view is built: the first row whose
// field equals the value (a miss is logged by the table manager), or the empty row when
// there is none or no tables at all.
template <class Row>
const Row* rowOrEmpty(const CsvManager* csv, std::string_view field, std::int32_t value) {
    const Row* row = csv ? csv->getAppointData<Row>(field, value) : nullptr;
    return row ? row : &emptyRow<Row>();
}

}  // namespace game
