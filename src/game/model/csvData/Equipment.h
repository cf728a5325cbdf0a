/*
 * Declares a fifteen-column row and two ways of reaching it from code: column constants for the
 * calls that take a number, and typed getters that read the cell directly. Attribute columns stay
 * as text and are not split here, while types, amounts and ids are integers. An integer cell that
 * was never filled reads 0.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "game/model/csvData/CsvRow.h"

namespace game {

// Row of the table "Equipment". One equipment piece with its attribute lists and star-up chain.
class Equipment : public CsvRow<Equipment, 15> {
public:
    static constexpr std::string_view kName = "Equipment";
    // Entry order sets the cell order and the second member sets the column number; here the
    // column is the array position plus one, so ItemID is column 13 and cell 12. A sixteenth field
    // also needs the 15 in the base class raised.
    static constexpr CsvField kFields[] = {
        {"ID", 1, Int, "ID"},
        {"EquipmentName", 2, Text, "装备名称"},
        {"EquipmentType", 3, Int, "装备类型"},
        {"AttributeValue", 4, Text, "初始属性值"},
        {"StrengthenAttributeValue", 5, Text, "强化属性值"},
        {"RefiningCeiling", 6, Int, "精炼上限"},
        {"RefiningAttributeValue", 7, Text, "精炼属性值"},
        {"DecompositionSilver", 8, Int, "分解获得银币"},
        {"DecompositionItems", 9, Int, "分解获得物品"},
        {"PiecesType", 10, Int, "需求碎片类型"},
        {"PiecesNumber", 11, Int, "需求碎片数量"},
        {"Describe", 12, Text, "描述"},
        {"ItemID", 13, Int, "对应ItemID"},
        {"NoBreach", 14, Int, "未突破初始装备"},
        {"Breach", 15, Int, "突破装备"},
    };

    static constexpr int ID_ID = csvColumn(kFields, "ID");
    static constexpr int ID_EquipmentName = csvColumn(kFields, "EquipmentName");
    static constexpr int ID_EquipmentType = csvColumn(kFields, "EquipmentType");
    static constexpr int ID_AttributeValue = csvColumn(kFields, "AttributeValue");
    static constexpr int ID_StrengthenAttributeValue = csvColumn(kFields, "StrengthenAttributeValue");
    static constexpr int ID_RefiningCeiling = csvColumn(kFields, "RefiningCeiling");
    static constexpr int ID_RefiningAttributeValue = csvColumn(kFields, "RefiningAttributeValue");
    static constexpr int ID_DecompositionSilver = csvColumn(kFields, "DecompositionSilver");
    static constexpr int ID_DecompositionItems = csvColumn(kFields, "DecompositionItems");
    // By caption this pairs with PiecesNumber: the kind of fragment needed and how many.
    static constexpr int ID_PiecesType = csvColumn(kFields, "PiecesType");
    static constexpr int ID_PiecesNumber = csvColumn(kFields, "PiecesNumber");
    static constexpr int ID_Describe = csvColumn(kFields, "Describe");
    // Separate from ID in column 1: the caption calls this the corresponding ItemID, so the two
    // must not be swapped in lookups.
    static constexpr int ID_ItemID = csvColumn(kFields, "ItemID");
    // By their captions, NoBreach is the initial equipment before breakthrough and Breach the
    // breakthrough equipment; both are plain integers that nothing here resolves to a row.
    static constexpr int ID_NoBreach = csvColumn(kFields, "NoBreach");
    static constexpr int ID_Breach = csvColumn(kFields, "Breach");

    std::int32_t ID() const { return get<"ID">(); }
    std::string_view EquipmentName() const { return get<"EquipmentName">(); }
    std::int32_t EquipmentType() const { return get<"EquipmentType">(); }
    std::string_view AttributeValue() const { return get<"AttributeValue">(); }
    std::string_view StrengthenAttributeValue() const { return get<"StrengthenAttributeValue">(); }
    std::int32_t RefiningCeiling() const { return get<"RefiningCeiling">(); }
    std::string_view RefiningAttributeValue() const { return get<"RefiningAttributeValue">(); }
    std::int32_t DecompositionSilver() const { return get<"DecompositionSilver">(); }
    std::int32_t DecompositionItems() const { return get<"DecompositionItems">(); }
    std::int32_t PiecesType() const { return get<"PiecesType">(); }
    std::int32_t PiecesNumber() const { return get<"PiecesNumber">(); }
    std::string_view Describe() const { return get<"Describe">(); }
    std::int32_t ItemID() const { return get<"ItemID">(); }
    std::int32_t NoBreach() const { return get<"NoBreach">(); }
    std::int32_t Breach() const { return get<"Breach">(); }
};

}  // namespace game
