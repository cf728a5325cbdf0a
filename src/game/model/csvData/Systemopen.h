/*
 * Maps a five-column table to typed getters over CsvRow, with kFields as the one place where
 * names, column numbers and value kinds are set.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Systemopen". The player level from which a screen opens.
class Systemopen : public CsvRow<Systemopen, 5> {
public:
    static constexpr std::string_view kName = "Systemopen";
    // The kind of an entry has to agree with the return type of its getter: Int goes with
    // std::int32_t, Text with std::string_view.
    static constexpr CsvField kFields[] = {
        {"Screen", 1, Text, "界面"},
        {"OpenCondition", 2, Int, "开放等级"},
        {"Describe", 3, Text, "描述"},
        {"Picture", 4, Text, "开启图片资源"},
        {"Word", 5, Text, "文字"},
    };

    static constexpr int ID_Screen = csvColumn(kFields, "Screen");
    static constexpr int ID_OpenCondition = csvColumn(kFields, "OpenCondition");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");
    static constexpr int ID_Picture = csvColumn(kFields, "Picture");
    static constexpr int ID_Word = csvColumn(kFields, "Word");

    // The text getters return views that own no characters, so a view must not outlive the text it
    // points into.
    std::string_view Screen() const { return get<"Screen">(); }
    std::int32_t OpenCondition() const { return get<"OpenCondition">(); }
    std::string_view Describe() const { return get<"Describe">(); }
    std::string_view Picture() const { return get<"Picture">(); }
    std::string_view Word() const { return get<"Word">(); }
};

}  // namespace game
