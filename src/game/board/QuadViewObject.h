#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/ViewObject.h"
#include "runtime/signal/Connection.h"

namespace rt {
class AssetManager;
}

namespace game {

class ModelData;
class QuadView;

// One tile of the board: its cell, its kind and the group, move list and column counts
// of the clear it starts.
class QuadViewObject : public ViewObject {
public:
    static constexpr std::string_view colorType[5] = {"GOLD", "WOOD", "WATER", "FIRE", "SOIL"};
    static constexpr std::uint32_t colors[5] = {0xFABF10, 0x0EFC0E, 0x0E43FC, 0xEE461C, 0xAA10C5};
    static constexpr std::string_view kNone = "NONE";

    // Keeps both, makes the sprite on first use (listening to its touches) and sets alpha
    // to 1; the base's resets do not run.
    void initData(ModelData* board, rt::AssetManager* assets);
    void destoryData() override;

    std::int32_t col = 0;
    std::int32_t row = 0;
    std::int32_t mineColorType() const { return kind_; }
    // Also shows the kind's texture.
    void setMineColorType(std::int32_t kind);
    std::string_view mineColorTypeName() const { return colorType[std::size_t(kind_)]; }
    const std::string& skillEffect() const { return skillEffect_; }
    // "NONE" through here is ignored; births set it back to "NONE".
    void setSkillEffect(const std::string& effect) {
        if (effect != kNone) skillEffect_ = effect;
    }
    bool bomb = false;
    std::int32_t moveDownCount = 0;
    double bornX = 0;
    double bornY = 0;

    // Clears from this tile as a tap does.
    void auto_();
    // Grows a same-kind group from this tile into `list` (right, left, above, below, an
    // index beyond the board held at its edge), counting columns when counts are given.
    std::vector<QuadViewObject*>& findeNearer(std::vector<QuadViewObject*>& list, std::vector<int>* counts);
    // Puts the tiles above this one that are not in the group once into the move list,
    // one row more to fall each.
    void eliminate(std::vector<QuadViewObject*>& moveList, const std::vector<QuadViewObject*>& group);
    void moveDown() { ++moveDownCount; }
    // Falls by moveDownCount rows (the grid takes it at the new cell).
    void startMove();
    // Born again at the lowest of its column's refilled top rows.
    void drop(std::vector<int>& counts);
    void setBorn(int c, int r, bool delayed = true);
    void setBornNow(int c, int r);
    void removeFromParent();

    QuadView* quadView() const { return quad_.get(); }
    std::vector<QuadViewObject*> group;
    std::vector<QuadViewObject*> moveList;
    std::vector<int> columnCounts;

    // The board's mark of the group search that last took this tile.
    std::uint32_t searchMark = 0;
    // The board's mark of the best-group scan that last found this tile in a region.
    std::uint32_t scanMark = 0;

private:
    void chooseKind();

    ModelData* board_ = nullptr;
    rt::AssetManager* assets_ = nullptr;
    std::shared_ptr<QuadView> quad_;
    rt::Connection touch_;
    std::int32_t kind_ = 0;
    std::string skillEffect_ = std::string(kNone);
};

}  // namespace game
