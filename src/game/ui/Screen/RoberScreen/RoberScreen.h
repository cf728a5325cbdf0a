#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/packets/classes/SGrabPlayerInfoToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class FendraList;
class KiroSprite;

// The rob list ("spr_RoberScreen" of the library "List"): the players holding a fragment
// of the treasure robTreasureID in "list", each row's "btn_db" raising dbSignal(record);
// "Btn_refresh" raises refreshSignal, "label_count" shows the tries left and "Btn_fanhui"
// goes back.
class RoberScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "RoberScreen";
    static constexpr const char* kAssetGroup = "ChooseScreen";
    static constexpr const char* kLayout = "List";

    RoberScreen();

    std::int32_t robTreasureID = 0;
    std::shared_ptr<rt::Signal<>> initSignal;
    std::shared_ptr<rt::Signal<>> refreshSignal;
    std::shared_ptr<rt::Signal<const SGrabPlayerInfoToClient&>> dbSignal;

    void setCollection(std::vector<SGrabPlayerInfoToClient> rows);
    void update();

    std::shared_ptr<KiroSprite> rowSprite(const SGrabPlayerInfoToClient& row, const std::string& symbol);
    const std::vector<SGrabPlayerInfoToClient>& rows() const { return rows_; }
    FendraList* list() const { return list_; }
    rt::TextField* countLabel() const { return count_; }

protected:
    void initialize() override;

private:
    FendraList* list_ = nullptr;
    rt::TextField* count_ = nullptr;
    std::vector<SGrabPlayerInfoToClient> rows_;
};

}  // namespace game
