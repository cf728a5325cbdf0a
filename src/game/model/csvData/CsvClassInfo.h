#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/model/csvData/CsvField.h"

namespace game {

class CsvTableBase;

// What the table manager knows of a row class without its type: its name, its class text
// (the store key, "[class Hero]"), its fields, and a factory for an empty table.
struct CsvClassInfo {
    std::string_view name;
    std::string classKey;
    std::span<const CsvField> fields;
    std::unique_ptr<CsvTableBase> (*makeTable)() = nullptr;
    // A small number of its own (0, 1, 2, ... in order of construction), by which a table
    // manager keeps the table of the class at hand for typed lookups.
    std::size_t slot;

    // Field index (position in `fields`) by exact name or by column number; -1 when none.
    int indexOf(std::string_view fieldName) const {
        auto it = byName_.find(fieldName);
        return it == byName_.end() ? -1 : it->second;
    }
    int indexOfColumn(int column) const {
        return column >= 0 && std::size_t(column) < byColumn_.size() ? byColumn_[column] : -1;
    }

    CsvClassInfo(std::string_view n, std::span<const CsvField> f, std::unique_ptr<CsvTableBase> (*make)())
        : name(n), classKey("[class " + std::string(n) + "]"), fields(f), makeTable(make), slot(nextSlot()) {
        for (std::size_t i = 0; i < f.size(); ++i) {
            byName_.emplace(f[i].name, int(i));
            if (std::size_t(f[i].column) >= byColumn_.size()) byColumn_.resize(f[i].column + 1, -1);
            byColumn_[f[i].column] = int(i);
        }
    }

private:
    static std::size_t nextSlot() {
        static std::size_t next = 0;
        return next++;
    }
    std::unordered_map<std::string_view, int> byName_;
    std::vector<int> byColumn_;
};

}  // namespace game
