#pragma once
#include <cstddef>
#include <span>
#include <string_view>

namespace game {

enum class CsvType : unsigned char { Int, Text };

// One column of a row class: its field name (the header in the table text), column number,
// cell type and the designers' caption. Every row class is declared as an array of these.
struct CsvField {
    std::string_view name;
    int column;
    CsvType type;
    std::string_view caption;
};

inline constexpr CsvType Int = CsvType::Int;
inline constexpr CsvType Text = CsvType::Text;

// Column number of a field, resolved at compile time: a misspelt name does not build.
template <std::size_t N>
consteval int csvColumn(const CsvField (&fields)[N], std::string_view name) {
    for (const CsvField& f : fields)
        if (f.name == name) return f.column;
    throw "no such field";
}

template <std::size_t N>
consteval std::size_t csvIndex(const CsvField (&fields)[N], std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (fields[i].name == name) return i;
    throw "no such field";
}

}  // namespace game
