/*
 * Describes the 13 columns of the "Operation" table, which sets when an activity opens, how long
 * it lasts and how it is shown. Types and orders are integers, while the time values are handed
 * out as unparsed text, so turning them into dates or durations is the caller's work. Lookup by
 * name ties the accessors and column constants to kFields.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Operation". One activity: its page and opening times.
class Operation : public CsvRow<Operation, 13> {
public:
    static constexpr std::string_view kName = "Operation";
    // The opening rule and the interval rule are each stored as a type followed by a value, in
    // columns 3 and 4 and in columns 5 and 6. The type is Int and the value Text.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"Name", 2, Text, "活动名称"},
        {"OpenType", 3, Int, "活动开启时间类型"},
        {"OpenValue", 4, Text, "活动开启时间值"},
        {"IntervalType", 5, Int, "活动开启间隔类型"},
        {"IntervalValue", 6, Text, "活动开启间隔值"},
        {"OpenTime", 7, Text, "活动开始时间"},
        {"ContinueTime", 8, Text, "活动持续时间"},
        {"Description", 9, Text, "活动描述"},
        {"Icon", 10, Text, "icon"},
        {"ReceiveTime", 11, Text, "结束领奖时间"},
        {"Whether", 12, Int, "是否为累计充值"},
        {"Sequence", 13, Int, "活动界面显示顺序"},
    };

    // The ID_ names are column constants, usable wherever a constant expression is needed; the
    // activity's own id comes from ID().
    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_Name = csvColumn(kFields, "Name");
    static constexpr int ID_OpenType = csvColumn(kFields, "OpenType");
    static constexpr int ID_OpenValue = csvColumn(kFields, "OpenValue");
    static constexpr int ID_IntervalType = csvColumn(kFields, "IntervalType");
    static constexpr int ID_IntervalValue = csvColumn(kFields, "IntervalValue");
    static constexpr int ID_OpenTime = csvColumn(kFields, "OpenTime");
    static constexpr int ID_ContinueTime = csvColumn(kFields, "ContinueTime");
    static constexpr int ID_Description = csvColumn(kFields, "Description");
    static constexpr int ID_Icon = csvColumn(kFields, "Icon");
    static constexpr int ID_ReceiveTime = csvColumn(kFields, "ReceiveTime");
    static constexpr int ID_Whether = csvColumn(kFields, "Whether");
    static constexpr int ID_Sequence = csvColumn(kFields, "Sequence");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view Name() const { return get<"Name">(); }
    std::int32_t OpenType() const { return get<"OpenType">(); }
    // Read this together with OpenType, since the text alone does not say which kind of opening
    // time it holds. IntervalValue depends on IntervalType in the same way.
    std::string_view OpenValue() const { return get<"OpenValue">(); }
    std::int32_t IntervalType() const { return get<"IntervalType">(); }
    std::string_view IntervalValue() const { return get<"IntervalValue">(); }
    std::string_view OpenTime() const { return get<"OpenTime">(); }
    // By its label a duration, whereas OpenTime is a start and ReceiveTime the end of reward
    // collection, so the three texts should not be read alike.
    std::string_view ContinueTime() const { return get<"ContinueTime">(); }
    std::string_view Description() const { return get<"Description">(); }
    std::string_view Icon() const { return get<"Icon">(); }
    std::string_view ReceiveTime() const { return get<"ReceiveTime">(); }
    // The label asks whether the activity is a cumulative recharge. It is returned as an integer
    // and not as a bool.
    std::int32_t Whether() const { return get<"Whether">(); }
    // Display order on the activity screen; this class does no sorting.
    std::int32_t Sequence() const { return get<"Sequence">(); }
};

}  // namespace game
