#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EquipmentFightInfo;
class HeroFightInfo;
class KiroSprite;
}  // namespace game
namespace rt {
class DisplayObject;
class List;
class ListCollection;
}
namespace game {
class TreasureFightInfo;
class UserData;

// What the picker rows and the gear slots share: one owned record (a hero, a piece or a
// treasure) as a row, and the parts every row symbol draws alike.
struct PickerRow {
    std::shared_ptr<HeroFightInfo> hero;
    std::shared_ptr<EquipmentFightInfo> equip;
    std::shared_ptr<TreasureFightInfo> treasure;

    // The record's slot (dwPos), -1 for an empty row.
    std::int32_t pos() const;
    // The item row's quality (the hero row's for heroes), 0 without a row.
    std::int32_t quality() const;
};

class PickerRows {
public:
    PickerRows() = delete;

    // "heroname" (with "+class" when `classInName` and the class is above 0), "icon" with
    // class and level (a tap opens the hero's information when `tapInfo`), "xx" at the
    // hero's quality, "label_ATK" and "label_HP" from stats 1 and 2.
    static void drawHero(KiroSprite& row, const std::shared_ptr<HeroFightInfo>& hero, bool tapInfo, bool classInName);
    // `nameField` the item name; "icon" with class and strengthen level (`withLevel`), a tap
    // opens the piece's information; "xx"; the stat box "info" of its base attributes; and
    // "Label_zb" when the row has one and a line-up hero wears the piece.
    static void drawEquip(KiroSprite& row, const std::shared_ptr<EquipmentFightInfo>& equip, std::string_view nameField,
                          bool withLevel, const UserData* user);
    // As drawEquip for a treasure: its Item row draws the icon; "expValue" when the row has one.
    static void drawTreasure(KiroSprite& row, const std::shared_ptr<TreasureFightInfo>& treasure,
                             std::string_view nameField, const UserData* user);
    // The star clip "xx" at `quality` (frame quality - 1, within the clip).
    static void stars(KiroSprite& row, std::int32_t quality);
    // "已被 " + name + " 装备" while a line-up hero wears the record at `pos`, else "".
    static std::string wornText(const UserData* user, std::int32_t pos);
    // The row symbol drawn for the list's row at `index` (null while it is out of view).
    static KiroSprite* rowAt(const rt::List* list, int index);
    // The slots of a picker list's rows, in list order.
    static std::vector<std::int32_t> positions(const rt::ListCollection& rows);
};

}  // namespace game
