/*
 * Exposes the id, text and priority of one broadcast template through accessors that look up their
 * column by name.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Gamemsg". One template of the server's system broadcasts.
class Gamemsg : public CsvRow<Gamemsg, 3> {
public:
    static constexpr std::string_view kName = "Gamemsg";
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Test", 2, Text, "内容"},
        {"Priority", 3, Int, "优先级"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Test = csvColumn(kFields, "Test");
    static constexpr int ID_Priority = csvColumn(kFields, "Priority");

    std::int32_t ID() const { return get<"ID">(); }
    // Test holds the message itself: its label is 内容, content. The view doesn't own the characters
    // it points to.
    std::string_view Test() const { return get<"Test">(); }
    std::int32_t Priority() const { return get<"Priority">(); }
};

}  // namespace game
