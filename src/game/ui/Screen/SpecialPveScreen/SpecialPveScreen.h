#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraList;
class KiroSprite;
class StorehouseData;

// The storehouse dungeon list: the checkpoint map's symbol ("spr_mapScreen" of "Pve") with
// its close button hidden and the title "大秘宝", one "spr_SpecialPve" row per dungeon; a
// row's challenge button raises _TzSignal with its dungeon.
class SpecialPveScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "SpecialPveScreen";
    static constexpr const char* kLayout = "Pve";
    static constexpr const char* kFight = "Btn_tz";

    SpecialPveScreen();

    std::shared_ptr<rt::Signal<const std::shared_ptr<StorehouseData>&>> _TzSignal;

    void setPveList(std::vector<std::shared_ptr<StorehouseData>> list);
    // The description's two lines, split at the two characters "\n" as the cell holds them;
    // none unless that gives exactly two parts.
    static std::optional<std::string> describes(std::string_view cell);

    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<KiroSprite> rowSprite(const std::shared_ptr<StorehouseData>& data);

    std::vector<std::shared_ptr<StorehouseData>> pveList_;
    FendraList* list_ = nullptr;
};

}  // namespace game
