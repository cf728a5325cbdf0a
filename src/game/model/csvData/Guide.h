/*
 * Describes one guide step by eleven columns: where it appears, what it says, what triggers it and
 * which step ids or jumps go with it. Columns are declared once in kFields and then found by name,
 * at compile time for the ID_ constants and through CsvRow for the accessors.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Guide". One step of the new-player guide.
class Guide : public CsvRow<Guide, 11> {
public:
    static constexpr std::string_view kName = "Guide";
    // The first label is "//ID" with its slashes, while the name used in code is plain ID; the
    // lookups below go by the name.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "//ID"},
        {"NextID", 2, Int, "NextID"},
        {"Screen", 3, Text, "界面"},
        {"FromIndex", 4, Text, "定位"},
        {"Message", 5, Text, "文本"},
        {"Condition", 6, Text, "触发条件"},
        {"Goto", 7, Int, "跳转"},
        {"Goto2", 8, Int, "跳转2"},
        {"Describe", 9, Text, "描述"},
        {"Delay", 10, Int, "延迟"},
        {"Sound", 11, Text, "音效"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_NextID = csvColumn(kFields, "NextID");
    static constexpr int ID_Screen = csvColumn(kFields, "Screen");
    static constexpr int ID_FromIndex = csvColumn(kFields, "FromIndex");
    static constexpr int ID_Message = csvColumn(kFields, "Message");
    static constexpr int ID_Condition = csvColumn(kFields, "Condition");
    static constexpr int ID_Goto = csvColumn(kFields, "Goto");
    static constexpr int ID_Goto2 = csvColumn(kFields, "Goto2");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");
    static constexpr int ID_Delay = csvColumn(kFields, "Delay");
    static constexpr int ID_Sound = csvColumn(kFields, "Sound");

    std::int32_t ID() const { return get<"ID">(); }
    std::int32_t NextID() const { return get<"NextID">(); }
    std::string_view Screen() const { return get<"Screen">(); }
    // Despite its name this is text, not an integer, and its label is 定位, positioning.
    std::string_view FromIndex() const { return get<"FromIndex">(); }
    std::string_view Message() const { return get<"Message">(); }
    std::string_view Condition() const { return get<"Condition">(); }
    // Goto and Goto2 are two separate integer jump columns, apart from NextID. The capital letter
    // is needed, since goto in lower case is a C++ keyword.
    std::int32_t Goto() const { return get<"Goto">(); }
    std::int32_t Goto2() const { return get<"Goto2">(); }
    std::string_view Describe() const { return get<"Describe">(); }
    std::int32_t Delay() const { return get<"Delay">(); }
    std::string_view Sound() const { return get<"Sound">(); }
};

}  // namespace game
