#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/BaseUI.h"

namespace rt {
class Button;
class ListCollection;
}  // namespace rt

namespace game {

class FendraList;
class Item;
class KiroSprite;

// The items the server has just handed out: one row per item id in a scrolling list, each
// row the item's icon box (a tap on it inspects the item) and its name and count in its
// quality colour. Kept for the run and emptied each time it closes.
class DropItemScreen : public BaseUI {
public:
    static constexpr const char* NAME = "DropItemScreen";
    static constexpr const char* kResumeDelay = "tongguan";
    static constexpr double kScrollSec = 0.5;
    static constexpr double kRowFadeSec = 1;

    struct Row {
        const Item* item = nullptr;
        std::int32_t count = 0;
        bool drawn = false;  // a row fades in the first time it is drawn
    };

    DropItemScreen();
    // Merges the record into the list: an item listed already adds to its count.
    void setCollection(const Item* item, std::int32_t count);
    // Off the pop-up layer (it stays cached), every row removed, "tongguan" resumed.
    void close() override;

    std::vector<Row> rows() const;
    rt::Button* okButton() const { return ok_; }
    FendraList* list() const { return list_; }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    std::shared_ptr<rt::DisplayObject> drawRow(Row& row, const std::string& symbol);
    FendraList* list_ = nullptr;
    rt::Button* ok_ = nullptr;
    std::shared_ptr<rt::ListCollection> data_;
};

}  // namespace game
