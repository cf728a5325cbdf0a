#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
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

    // The first row whose cell of an int field (by field index) holds `key`. Answered from an
    // index of that field made on first use: a loaded table's rows never change, and a row
    // appended later drops the index.
    std::optional<std::size_t> firstWithInt(int field, std::int32_t key) const {
        if (field < 0) return std::nullopt;
        const IntIndex* index = std::size_t(field) < indexes_.size() ? indexes_[std::size_t(field)].get() : nullptr;
        return (index ? *index : makeIndex(field)).find(key);
    }

    // Something worked out from the rows once and kept with the table, one of each type D:
    // `make()` builds it on the first request. A row appended later drops it.
    template <class D, class Make>
    const D& derived(Make&& make) const {
        for (const auto& [tag, data] : derived_)
            if (tag == &derivedTag<D>) return *static_cast<const D*>(data.get());
        auto data = std::make_shared<const D>(make());
        derived_.emplace_back(&derivedTag<D>, data);
        return *data;
    }

protected:
    // Called for every row a loader appends: nothing to drop is the usual case.
    void dropDerived() {
        if (!indexes_.empty() || !derived_.empty()) dropDerivedNow();
    }

private:
    std::vector<std::shared_ptr<const void>> storage_;
    // An int key to the first row holding it: open addressing over a power-of-two table, a
    // few instructions a lookup.
    class IntIndex {
    public:
        IntIndex(const CsvTableBase& table, int field);
        std::optional<std::size_t> find(std::int32_t key) const {
            const Slot& s = slots_[at(key)];
            return s.row == 0 ? std::nullopt : std::optional<std::size_t>(s.row - 1);
        }

    private:
        struct Slot {
            std::int32_t key = 0;
            std::uint32_t row = 0;  // row + 1; 0 is a free slot
        };
        // The slot holding the key, or the free slot where it would go.
        std::size_t at(std::int32_t key) const {
            const std::size_t mask = slots_.size() - 1;
            std::size_t i = std::size_t((std::uint64_t(std::uint32_t(key)) * 0x9E3779B97F4A7C15ull) >> (64 - bits_)) & mask;
            while (slots_[i].row != 0 && slots_[i].key != key) i = (i + 1) & mask;
            return i;
        }
        int bits_ = 3;
        std::vector<Slot> slots_;
    };
    const IntIndex& makeIndex(int field) const;
    void dropDerivedNow();

    mutable std::vector<std::unique_ptr<IntIndex>> indexes_;
    // One address per derived type names it (no type_info comparison on the way).
    template <class D>
    static constexpr char derivedTag = 0;
    mutable std::vector<std::pair<const char*, std::shared_ptr<const void>>> derived_;
};

template <class Row>
class CsvTable final : public CsvTableBase {
public:
    const CsvClassInfo& info() const override { return Row::classInfo(); }
    std::size_t size() const override { return rows.size(); }
    const CsvValue* cells(std::size_t row) const override { return rows[row].cells_.data(); }
    CsvValue* append() override {
        dropDerived();
        return rows.emplace_back().cells_.data();
    }
    void reserve(std::size_t n) override { rows.reserve(n); }

    std::vector<Row> rows;
};

}  // namespace game
