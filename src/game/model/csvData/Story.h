/*
 * Describes the 7 columns of the "Story" table, one spoken line with the figures on either side
 * and the speaker. Only the id and the speaker's portrait are integers. The row has no column
 * naming a following line, so the order of a dialogue is not expressed by a link here.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Story". One line of a dialogue scene.
class Story : public CsvRow<Story, 7> {
public:
    static constexpr std::string_view kName = "Story";
    // Speaker and Head read the other way round from what one expects: Speaker (4) is the
    // speaker's portrait, an Int, and Head (5) is the speaker's name, a Text.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Left", 2, Text, "左边"},
        {"Right", 3, Text, "右边"},
        {"Speaker", 4, Int, "说话者头像"},
        {"Head", 5, Text, "说话者名称"},
        {"Message", 6, Text, "话"},
        {"MapID", 7, Text, "map触发"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Left = csvColumn(kFields, "Left");
    static constexpr int ID_Right = csvColumn(kFields, "Right");
    static constexpr int ID_Speaker = csvColumn(kFields, "Speaker");
    static constexpr int ID_Head = csvColumn(kFields, "Head");
    static constexpr int ID_Message = csvColumn(kFields, "Message");
    static constexpr int ID_MapID = csvColumn(kFields, "MapID");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Left() const { return get<"Left">(); }
    std::string_view Right() const { return get<"Right">(); }
    std::int32_t Speaker() const { return get<"Speaker">(); }
    // Use this for the name shown with Message(), and Speaker() for the picture.
    std::string_view Head() const { return get<"Head">(); }
    std::string_view Message() const { return get<"Message">(); }
    // Labelled as a map trigger and typed as Text, so it must be converted before it is compared
    // with a numeric map id.
    std::string_view MapID() const { return get<"MapID">(); }
};

}  // namespace game
