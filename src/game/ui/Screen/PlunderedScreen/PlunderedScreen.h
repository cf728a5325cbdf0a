#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraList;
class KiroSprite;
class TimeLabel;
class Treasure;
class TreasureFightInfo;

// Treasure plunder ("spr_PlunderedScreen" of the library "List"): the plunder tries left
// in "label_count", the countdown to the next full hour in "label_time" (hidden with all
// 15 tries), and in "screen/spr_duobao/List_duobao" one row per treasure with the
// fragments gathered: "btn_hecheng" raises hechengSignal(treasure id) once they are
// complete, else "btn_db" raises duobaoSignal(treasure id).
class PlunderedScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "PlunderedScreen";
    static constexpr const char* kAssetGroup = "ChooseScreen";
    static constexpr const char* kLayout = "List";
    static constexpr const char* kPage = "spr_duobao";
    static constexpr std::int32_t kTries = 15;

    PlunderedScreen();

    std::shared_ptr<rt::Signal<std::int32_t>> hechengSignal;
    std::shared_ptr<rt::Signal<std::int32_t>> duobaoSignal;

    // Treasures are plundered when their id, in decimal, begins with "2".
    static bool plunderable(std::int32_t treasureID);
    // The fragments a treasure needs (its "PiecesNumber") and the id they carry ("PiecesType").
    static std::int32_t needed(const Treasure& row);
    static std::int32_t fragmentID(const Treasure& row);

    void setDuobaoCollection(std::vector<std::shared_ptr<TreasureFightInfo>> rows);
    bool hasRows() const { return chosen_; }
    // Tries, countdown and every row, drawn again from the player state as it is now.
    void update();

    std::shared_ptr<KiroSprite> rowSprite(std::size_t index, const std::string& symbol);
    std::size_t numRows() const { return rows_.size(); }
    FendraList* list() const { return list_; }
    rt::TextField* countLabel() const { return count_; }
    rt::TextField* timeLabel() const { return time_; }
    TimeLabel* countdown() const { return countdown_.get(); }

protected:
    void initialize() override;

private:
    void redraw();

    FendraList* list_ = nullptr;
    rt::TextField* count_ = nullptr;
    rt::TextField* time_ = nullptr;
    std::shared_ptr<TimeLabel> countdown_;
    std::vector<std::shared_ptr<TreasureFightInfo>> rows_;
    std::vector<std::int32_t> counts_;  // the fragments of each row at the last redraw
    bool chosen_ = false;
};

}  // namespace game
