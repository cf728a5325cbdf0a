#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/BaseUI.h"

namespace rt {
class Button;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

namespace game {

class Item;
class KiroSprite;

// The items the server has just handed out, one row per item id; kept for the run and
// emptied each time it closes.
class DropItemScreen : public BaseUI {
public:
    static constexpr const char* NAME = "DropItemScreen";
    static constexpr const char* kResumeDelay = "tongguan";
    static constexpr float kRowHeight = 40;

    struct Row {
        const Item* item = nullptr;
        std::int32_t count = 0;
        std::shared_ptr<rt::TextField> label;
    };

    DropItemScreen();
    // Merges the record into the list: an item listed already adds to its count.
    void setCollection(const Item* item, std::int32_t count);
    // Off the pop-up layer (it stays cached), every row removed, "tongguan" resumed.
    void onClose();

    const std::vector<Row>& rows() const { return rows_; }
    rt::Button* okButton() const { return ok_; }

protected:
    void initialize() override;
    void addedToStage() override;

private:
    void draw(Row& row);
    std::shared_ptr<KiroSprite> spr_;
    std::shared_ptr<rt::DisplayObjectContainer> list_;
    rt::Button* ok_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace game
