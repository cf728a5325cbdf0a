#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

// Where an asset manager hands the data tables it meets while loading: the game's table
// manager. The runtime knows tables only as text files and one packed file.
class TableSink {
public:
    virtual ~TableSink() = default;
    // A ".csv" file: its name (without folder and extension) and its text.
    virtual void tableText(std::string_view name, std::string_view text) = 0;
    // The packed table file ("csv.cbin"); false when it cannot be read.
    virtual bool tablePack(std::span<const std::uint8_t> bytes) = 0;
    // The packed form of every table held, for the packing mode.
    virtual std::vector<std::uint8_t> packTables() = 0;
};

}  // namespace rt
