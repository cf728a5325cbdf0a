#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/network/packets/classes/SBattleDropItemToClient.h"

namespace game {

class CsvManager;
class IBaseDialog;
class UIManager;
class UserData;

// The idle battle's report text: what it won while the player was away (the offline
// variant, shown when the notice closes) or in a fast fight (the fast-fight variant, shown
// by the battle screen). Currencies by id, star items and universal equipment fragments by
// quality, the bag-full note.
class FightReport {
public:
    enum class Variant { Offline, FastFight };

    struct Input {
        Variant variant = Variant::Offline;
        std::vector<SBattleDropItemToClient> drops;
        std::int32_t fightCount = 0;
        std::string mapName;       // the idle map's name
        double awaySeconds = 0;    // device clock less the leave time (offline variant)
        bool equipmentFull = false;
    };

    // The dialog body. With `flags` (offline variant only) the new-item flags of the player
    // state are marked for every item the drops hold. An id without an `Item` row adds nothing.
    static std::string text(const Input& in, const CsvManager* tables, UserData* flags = nullptr);
    // The report dialog ("fastfightdialog", modal) with the variant's title and `text`.
    static IBaseDialog* show(UIManager& ui, Variant variant, const std::string& text);

    // The idle battle's map name: the `Pve` section the avatar's offline section names.
    static std::string pveMapName(const CsvManager* tables, const UserData& user);
    // The offline variant's input from the player state's last offline-reward record (none:
    // fight count 0, no drops), with `nowSeconds` the device clock.
    static Input offlineInput(const CsvManager* tables, const UserData& user, double nowSeconds);

    // "<font family=@FONTNAME color='…'>text</font>" in the colour of the quality.
    static std::string colorText(const std::string& text, int quality);
};

}  // namespace game
