#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraButton;
class FendraList;
class KiroSprite;
class Pve;

// The chapter choice ("spr_pveScreen" of the library "Pve"): the chapters reached and the
// next one in "List_map", the boss fights left in "BossFightCount" and the purchase button
// "btn_buy". A row chosen raises changeSectionID; a tap on a row's boss icon raises
// attackBoss (boss map, chapter) and sets isBoss, so the selection change the same tap
// makes is not taken for a choice.
class PveScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "PveScreen";
    static constexpr const char* kAssetGroup = "PveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kLockedPicture = "pve_close";

    PveScreen();

    std::shared_ptr<rt::Signal<std::int32_t>> changeSectionID;
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> attackBoss;
    std::shared_ptr<rt::Signal<>> btnSignal;
    bool isBoss = false;

    // Replaces the rows, then update and setCount.
    void setData(std::vector<const Pve*> rows);
    // Redraws the rows from the top down to the furthest chapter reached and scrolls it
    // into view at once; the rows after it stay as drawn.
    void update();
    // "BossFightCount": the boss fights left (once built).
    void setCount();

    // A chapter's two lines of description ("maplv").
    static std::string describes(const Pve& row);
    // A chapter's boss map: the largest id of its CheckpointsID.
    static std::int32_t bossMapOf(const Pve& row);

    // How a row is drawn: "mapBg", the frames of "MapState" (empty: hidden) and
    // "bossIconBg", and whether "icon" shows the boss and takes taps.
    struct Look {
        std::string background;
        std::string mapState;
        std::string bossIconBg;
        bool boss = false;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const Pve& row, std::int32_t idleSection, std::int32_t furthestSection);
    // What the row at that position shows now (empty without one).
    Look shownAt(int index) const;
    const std::vector<const Pve*>& rows() const { return rows_; }
    FendraList* list() const { return list_; }
    FendraButton* buyButton() const { return buy_; }
    rt::TextField* countText() const { return count_; }
    // The boss button of the row at that position (null without one).
    FendraButton* bossButtonAt(int index) const;

protected:
    void initialize() override;

private:
    std::shared_ptr<rt::DisplayObject> drawRow(std::size_t index, const std::string& symbol, rt::ConnectionBag& taps);
    void selected();
    std::int32_t idleSection() const;
    std::int32_t furthestSection() const;

    FendraList* list_ = nullptr;
    rt::TextField* count_ = nullptr;
    FendraButton* buy_ = nullptr;
    std::vector<const Pve*> rows_;
};

}  // namespace game
