#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/network/packets/classes/SBebrisInfoToClient.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
class TextField;
}  // namespace rt

namespace game {

class FendraList;
class FendraTab;
class FendraScreenNavigator;
class TreasureFightInfo;

// The treasure bag: every owned treasure with its class and experience, and the treasure
// fragment stacks, composed into a treasure once a stack holds enough. Layout "TreasureList"
// of the group "ChooseScreen", symbol "spr_TreasureListScreen".
class TreasureListScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "TreasureListScreen";
    static constexpr const char* kGroup = "ChooseScreen";
    static constexpr const char* kLayout = "TreasureList";
    static constexpr const char* kTreasureTab = "Btn_treasure";
    static constexpr const char* kChipTab = "Btn_treasureChip";
    static constexpr std::int32_t kTopClass = 9;
    static constexpr std::int32_t kNameColour = 8;

    using TreasurePtr = std::shared_ptr<TreasureFightInfo>;
    using Fragments = std::vector<std::shared_ptr<SBebrisInfoToClient>>;

    TreasureListScreen();
    ~TreasureListScreen() override;

    // A treasure row's button was pressed (its name).
    std::shared_ptr<rt::Signal<TreasurePtr, std::string>> treasureSignal;
    // A fragment row's compose: the Treasure id.
    std::shared_ptr<rt::Signal<std::int32_t>> hechengSignal;

    // Selects the treasure page and sets both lists.
    void setTreasureCollection(std::vector<TreasurePtr> treasures, Fragments fragments);
    // Sets the treasure rows again, keeping the page in view.
    void refillTreasures(std::vector<TreasurePtr> treasures);
    // Redraws the fragment rows still held and removes the others.
    void update();

    const std::vector<TreasurePtr>& treasureRows() const { return treasures_; }
    std::vector<std::int32_t> fragmentIDs() const;
    FendraList* treasureList() const { return treasureList_; }
    FendraList* chipList() const { return chipList_; }

protected:
    void initialize() override;

private:
    void onTab();
    void countLabel();
    rt::DisplayObjectPtr drawTreasure(const TreasurePtr& t, rt::ConnectionBag& taps);
    rt::DisplayObjectPtr drawChip(const std::shared_ptr<SBebrisInfoToClient>& f, rt::ConnectionBag& taps);

    FendraTab* tab_ = nullptr;
    FendraScreenNavigator* screen_ = nullptr;
    FendraList *treasureList_ = nullptr, *chipList_ = nullptr;
    rt::TextField* count_ = nullptr;
    std::shared_ptr<rt::ListCollection> treasureData_, chipData_;
    std::vector<TreasurePtr> treasures_;
};

}  // namespace game
