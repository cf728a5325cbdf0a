/*
 * Describes the forging of one item by eight columns: materials, cost, attribute values and
 * several chances. The ID_ constants and the accessors take their column from kFields by name, and
 * the accessor's return type follows the Int or Text mark of the entry.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Make". One forged item; loaded, not read.
class Make : public CsvRow<Make, 8> {
public:
    static constexpr std::string_view kName = "Make";
    static constexpr CsvField kFields[] = {
        {"Iitemid", 1, Int, "itemID"},
        {"PRODUCTION_MATERIAL", 2, Text, "生产所需材料"},
        {"FORG_EXPEND", 3, Int, "锻造消耗"},
        {"QUALITY_ATTRIBUTE_VALUE", 4, Text, "品质对应属性值"},
        {"INITIAL_ATTRIBUTE_INTERVAL", 5, Text, "初始属性区间概率"},
        {"SLOT_PROBABILITY", 6, Int, "插槽出现概率"},
        {"PRODUCTION_LINK_RATING", 7, Int, "生产界面显示等级"},
        {"REIKI_PROBABILITY_COEF", 8, Int, "灵石影响概率参数"},
    };

    // The name in code is Iitemid while the label is itemID; the lookup uses the name, so the
    // spelling here must match the entry in kFields.
    static constexpr int ID_Iitemid = csvColumn(kFields, "Iitemid");
    static constexpr int ID_PRODUCTION_MATERIAL = csvColumn(kFields, "PRODUCTION_MATERIAL");
    static constexpr int ID_FORG_EXPEND = csvColumn(kFields, "FORG_EXPEND");
    static constexpr int ID_QUALITY_ATTRIBUTE_VALUE = csvColumn(kFields, "QUALITY_ATTRIBUTE_VALUE");
    static constexpr int ID_INITIAL_ATTRIBUTE_INTERVAL = csvColumn(kFields, "INITIAL_ATTRIBUTE_INTERVAL");
    static constexpr int ID_SLOT_PROBABILITY = csvColumn(kFields, "SLOT_PROBABILITY");
    static constexpr int ID_PRODUCTION_LINK_RATING = csvColumn(kFields, "PRODUCTION_LINK_RATING");
    static constexpr int ID_REIKI_PROBABILITY_COEF = csvColumn(kFields, "REIKI_PROBABILITY_COEF");

    std::int32_t Iitemid() const { return get<"Iitemid">(); }
    std::string_view PRODUCTION_MATERIAL() const { return get<"PRODUCTION_MATERIAL">(); }
    std::int32_t FORG_EXPEND() const { return get<"FORG_EXPEND">(); }
    // Holds the attribute values for the different qualities in a single text, so a caller that
    // wants the value for one quality has to pick it out.
    std::string_view QUALITY_ATTRIBUTE_VALUE() const { return get<"QUALITY_ATTRIBUTE_VALUE">(); }
    std::string_view INITIAL_ATTRIBUTE_INTERVAL() const { return get<"INITIAL_ATTRIBUTE_INTERVAL">(); }
    std::int32_t SLOT_PROBABILITY() const { return get<"SLOT_PROBABILITY">(); }
    std::int32_t PRODUCTION_LINK_RATING() const { return get<"PRODUCTION_LINK_RATING">(); }
    // Labelled as the parameter by which spirit stones affect the chance, which is separate from
    // the socket chance in SLOT_PROBABILITY.
    std::int32_t REIKI_PROBABILITY_COEF() const { return get<"REIKI_PROBABILITY_COEF">(); }
};

}  // namespace game
