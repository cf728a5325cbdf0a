#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class TextField;
}

namespace game {

class CsvManager;
class FendraButton;
class FendraList;
class Item;
class KiroSprite;
class Map;

// One route of a voyage stage as its row shows it.
struct VoyageRoute {
    struct Drop {
        const Item* item = nullptr;
        std::int32_t count = 0;
        bool counted = false;  // the entry named a count
    };
    const Map* map = nullptr;
    std::int32_t power = 0;
    std::vector<Drop> drops;  // at most two

    // The route maps of a stage (41000, 42000 and 43000 plus the stage), in table order.
    static std::vector<const Map*> mapsOf(const CsvManager& csv, std::int32_t stage);
    // The first two non-empty entries of SpecialDrop followed by the coins of the level.
    static std::vector<Drop> dropsOf(const CsvManager& csv, const Map& map, std::int32_t playerLevel);
    // Difficulty text, route button label and background frame by the id's second digit.
    static std::string_view difficulty(std::int32_t mapId);
    static std::string_view routeLabel(std::int32_t mapId);
    static std::int32_t backgroundFrame(std::int32_t mapId) { return mapId / 1000 % 10 - 1; }
};

// A voyage stage ("spr_greatWaterWayCheckPointScreen"): the stage, the attempts left, the
// reset button (btnSignal("btn_cz")) and one row per route, whose button raises routeSignal.
class GreatWaterWayCheckPointScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "GreatWaterWayCheckPointScreen";
    static constexpr const char* kLayout = "GreatWaterWay";
    static constexpr const char* kReset = "btn_cz";
    static constexpr const char* kRow = "spr_greatWaterWayRouteRow";

    GreatWaterWayCheckPointScreen();

    std::shared_ptr<rt::Signal<std::string>> btnSignal;
    std::shared_ptr<rt::Signal<const Map&>> routeSignal;

    void show(std::int32_t stage, std::int32_t attemptsLeft, std::vector<VoyageRoute> routes);

    FendraList* list() const { return list_; }
    FendraButton* resetButton() const { return cz_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<KiroSprite> rowSprite(const VoyageRoute& route);

    rt::TextField* gk_ = nullptr;
    rt::TextField* count_ = nullptr;
    FendraButton* cz_ = nullptr;
    FendraList* list_ = nullptr;
    std::vector<VoyageRoute> routes_;
};

}  // namespace game
