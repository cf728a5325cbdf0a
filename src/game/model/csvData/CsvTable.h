#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "game/model/csvData/CsvClassInfo.h"
#include "game/model/csvData/CsvValue.h"

namespace game {

// A table's rows behind a type-free face, for the loader and the packed form.
class CsvTableBase {
public:
    virtual ~CsvTableBase() = default;
    virtual const CsvClassInfo& info() const = 0;
    virtual std::size_t size() const = 0;
    virtual const CsvValue* cells(std::size_t row) const = 0;
    // Appends a row with every field at its default and returns its cells.
    virtual CsvValue* append() = 0;
    virtual void reserve(std::size_t rows) = 0;

    // Storage the rows' texts point into, kept as long as the table.
    void keep(std::shared_ptr<const void> storage) { storage_.push_back(std::move(storage)); }

private:
    std::vector<std::shared_ptr<const void>> storage_;
};

template <class Row>
class CsvTable final : public CsvTableBase {
public:
    const CsvClassInfo& info() const override { return Row::classInfo(); }
    std::size_t size() const override { return rows.size(); }
    const CsvValue* cells(std::size_t row) const override { return rows[row].cells_.data(); }
    CsvValue* append() override { return rows.emplace_back().cells_.data(); }
    void reserve(std::size_t n) override { rows.reserve(n); }

    std::vector<Row> rows;
};

}  // namespace game
