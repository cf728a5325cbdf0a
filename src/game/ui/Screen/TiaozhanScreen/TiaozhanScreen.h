#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraList;
class KiroSprite;
class Systemopen;

// One tile of the challenge hub: what it opens, its picture, its key suffix in Systemopen,
// its tries (-1: no count) out of maxNum a day, and whether it opens a screen or a pop-up.
struct ErjiObject {
    static constexpr const char* kBaseScreen = "BaseScreen";
    static constexpr const char* kPopScreen = "PopScreen";
    std::string screen;  // empty: the tile opens nothing
    std::string img;
    std::string extData;
    std::int32_t num = -1;
    std::int32_t maxNum = 0;
    std::string type = kBaseScreen;
};

// The challenge hub ("spr_tiaozhan" of the library "Pve"): the tiles of the competition
// modes in "list", each drawn open or locked at the player's level; a tap raises
// openSignal with the tile and leaves no tile selected.
class TiaozhanScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "TiaozhanScreen";
    static constexpr const char* kAssetGroup = "PveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kPublisherPlatform = "dodazavaz";

    TiaozhanScreen();

    std::shared_ptr<rt::Signal<const ErjiObject&>> openSignal;

    // Replaces the tiles, clears the selection and redraws every tile.
    void setBtn(std::vector<ErjiObject> tiles);
    // Redraws every tile from the tiles held (once built).
    void update();
    const std::vector<ErjiObject>& tiles() const { return tiles_; }

    // What one tile shows: its picture, "num", the not-open mark "img_wkq" and "openLv".
    struct Look {
        std::string picture;
        std::string num;
        bool mark = false;
        std::string openLv;
        bool operator==(const Look&) const = default;
    };
    // The tile's look by its Systemopen row (null: none), the player's level and the edition.
    static Look lookOf(const ErjiObject& tile, const Systemopen* row, std::int32_t level, const std::string& platform);
    // The look drawn into the row at that position, as the row shows it (empty without one).
    Look shownAt(int index) const;
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::DisplayObject> drawTile(std::size_t index, const std::string& symbol);
    const Systemopen* openRow(const ErjiObject& tile) const;
    void selected();

    FendraList* list_ = nullptr;
    std::vector<ErjiObject> tiles_;
};

}  // namespace game
