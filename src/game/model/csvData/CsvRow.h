#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/model/csvData/CsvClassInfo.h"
#include "game/model/csvData/CsvField.h"
#include "game/model/csvData/CsvTable.h"
#include "game/model/csvData/CsvValue.h"

namespace game {

// A field name usable as a template argument, for compile-time checked typed access.
template <std::size_t N>
struct CsvFieldName {
    char chars[N]{};
    consteval CsvFieldName(const char (&s)[N]) { std::copy_n(s, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

// The shape every row class shares. A row class derives from CsvRow<Itself, columns> and
// declares `kName` and `kFields`; everything else (by-column and by-name access, the caption
// table, typed reads) comes from that one declaration.
// Loaded rows point into their table's storage; texts stored through SetValue or setText
// are kept by the row itself. A copy of a loaded row is valid while its table lives.
template <class Derived, std::size_t N>
class CsvRow {
public:
    // A loader makes a row per line. Copied from one default row reached through a pointer
    // the optimiser cannot see through: with the constant in view it zeroes the row with a
    // string instruction and then sets the int kinds, which costs more than the copy.
    CsvRow() : cells_(*defaultsAt) {}
    CsvRow(CsvRow&&) noexcept = default;
    CsvRow& operator=(CsvRow&&) noexcept = default;
    CsvRow(const CsvRow& o) : cells_(o.cells_) { copyOwned(o); }
    CsvRow& operator=(const CsvRow& o) {
        if (this != &o) {
            cells_ = o.cells_;
            owned_.reset();
            copyOwned(o);
        }
        return *this;
    }

    static const CsvClassInfo& classInfo() {
        static_assert(std::size(Derived::kFields) == N, "column count differs from the field list");
        static const CsvClassInfo info(Derived::kName, Derived::kFields, &makeTable);
        return info;
    }

    // The value of column `col`; no value for a number that names no column.
    const CsvValue& GetValue(int col) const {
        int i = classInfo().indexOfColumn(col);
        return i < 0 ? kNone : cells_[i];
    }
    // Stores `v` when it has the field's type, else the field's default; an unknown column
    // changes nothing.
    void SetValue(int col, const CsvValue& v) {
        int i = classInfo().indexOfColumn(col);
        if (i < 0) return;
        if (Derived::kFields[i].type == CsvType::Int)
            cells_[i] = v.isInt() ? v : CsvValue(std::int32_t(0));
        else
            cells_[i] = v.isText() ? own(v.asText()) : CsvValue();
    }
    // Caption of column `col`; empty for a number that names no column.
    static std::string_view GetMessage(int col) {
        int i = classInfo().indexOfColumn(col);
        return i < 0 ? std::string_view() : Derived::kFields[i].caption;
    }

    static bool hasField(std::string_view name) { return classInfo().indexOf(name) >= 0; }
    // A field's value by its exact name; no value for a name the class does not have.
    const CsvValue& valueOf(std::string_view name) const {
        int i = classInfo().indexOf(name);
        return i < 0 ? kNone : cells_[i];
    }
    // Stores a cell text by field name with the loader's conversion; false for an unknown name.
    bool setText(std::string_view name, std::string_view text) {
        int i = classInfo().indexOf(name);
        if (i < 0) return false;
        if (Derived::kFields[i].type == CsvType::Int)
            cells_[i] = CsvValue(CsvValue::toInt32(text));
        else
            cells_[i] = own(text);
        return true;
    }

    // Typed read by field name, checked at compile time: int32_t for int fields, a view for
    // text fields (no text reads as "", see GetValue to tell them apart).
    template <CsvFieldName F>
    auto get() const {
        constexpr std::size_t i = csvIndex(Derived::kFields, F.view());
        if constexpr (Derived::kFields[i].type == CsvType::Int)
            return cells_[i].asInt();
        else
            return cells_[i].asText();
    }

    std::span<const CsvValue, N> cells() const { return cells_; }

    bool operator==(const CsvRow& o) const { return cells_ == o.cells_; }

private:
    template <class>
    friend class CsvTable;
    static std::unique_ptr<CsvTableBase> makeTable() { return std::make_unique<CsvTable<Derived>>(); }
    static inline const CsvValue kNone{};

    // Every field at its default: 0 for int fields, no text for text fields.
    static constexpr std::array<CsvValue, N> defaults() {
        std::array<CsvValue, N> d{};
        for (std::size_t i = 0; i < N; ++i)
            if (Derived::kFields[i].type == CsvType::Int) d[i] = CsvValue(std::int32_t(0));
        return d;
    }
    static constexpr std::array<CsvValue, N> kDefaults = defaults();
    static inline const std::array<CsvValue, N>* defaultsAt = &kDefaults;

    CsvValue own(std::string_view text) {
        if (!owned_) owned_ = std::make_unique<std::deque<std::string>>();
        return CsvValue(std::string_view(owned_->emplace_back(text)));
    }
    // Re-points the cells that referred to o's own texts at copies of them.
    void copyOwned(const CsvRow& o) {
        if (!o.owned_) return;
        for (std::size_t i = 0; i < N; ++i) {
            if (!cells_[i].isText()) continue;
            const char* p = cells_[i].asText().data();
            for (const std::string& t : *o.owned_)
                if (p == t.data()) {
                    cells_[i] = own(t);
                    break;
                }
        }
    }

    std::array<CsvValue, N> cells_{};
    std::unique_ptr<std::deque<std::string>> owned_;
};

}  // namespace game
