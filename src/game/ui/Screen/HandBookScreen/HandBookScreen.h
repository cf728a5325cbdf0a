#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class Equipment;
class FendraList;
class FendraTab;
class Hero;
class Item;
class KiroSprite;

// The handbook ("spr_HandBookScreen", group "HerosScreen"): every hero and piece of three
// stars and up, and every treasure, from the Item table. Hero and equipment entries show
// the fragments held against the number needed and compose with "btn_duihuan"
// (duihuanSignal: the Hero or the Equipment row, and the shortfall); what cannot be
// composed, and a treasure not owned, is greyed. The top tabs are heroes ("Btn_wj") and
// equipment with treasures ("Btn_zb"); the hero sub-tabs go by index (item ids "11", "12",
// "13"), the equipment ones by part, "Btn_bw" lists the treasures.
class HandBookScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "HandBookScreen";
    static constexpr const char* kLayout = "HandBook";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr std::uint32_t kGrey = 0xC1C1C1;

    HandBookScreen();
    ~HandBookScreen() override;

    std::shared_ptr<rt::Signal<const Hero*, const Equipment*, std::int32_t>> duihuanSignal;

    // The universal fragment counts and icons of the top tab; every entry of "list" redrawn.
    void updateInfo();
    void selectTop(int index);
    void selectSub(int index);

    int topTab() const { return top_; }
    const std::vector<const Item*>& entries() const { return entries_; }
    const std::vector<const Item*>& treasures() const { return treasures_; }
    FendraList* entryList() const;
    FendraList* treasureList() const;
    // The entry rows "list" shows now, by item id (tests and the window test read them).
    KiroSprite* drawnEntry(std::int32_t itemID) const;

protected:
    void initialize() override;

private:
    FendraTab* subBar(int top) const;
    void onSub(int top);
    void fillEntries(const std::string& button, int index);
    rt::DisplayObjectPtr drawEntry(std::size_t index, const std::string& symbol);
    rt::DisplayObjectPtr drawTreasure(std::size_t index, const std::string& symbol);

    int top_ = -1;
    std::vector<const Item*> entries_, treasures_;
    std::shared_ptr<rt::ListCollection> entryData_, treasureData_;
    std::vector<std::pair<std::int32_t, std::weak_ptr<KiroSprite>>> drawn_;
    rt::ConnectionBag entryLinks_;
};

}  // namespace game
