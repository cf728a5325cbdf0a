#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraButton;
class FendraCheck;
class FendraList;

// The multi-select picker ("spr_ChoosesScreen" of the library "List"): the caller hands a
// list and its own array of positions, which the check boxes change in place up to the
// mode's limit. Confirm ("Btn_queding") closes, then raises selectSignal; back
// ("Btn_fanhui") puts the array back as it was when the list was set, raises selectSignal,
// then closes. The caller's handler runs once either way, though the picker drops every
// listener of selectSignal as it leaves. Made anew on every opening.
class ChoosesScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ChoosesScreen";
    static constexpr const char* kAssetGroup = "ChooseScreen";
    static constexpr const char* kLayout = "List";

    enum class Mode { EquipSmelt, HeroDecompose, HeroFeed, TreasureFeed };
    using Positions = std::shared_ptr<std::vector<std::int32_t>>;
    using HeroList = std::vector<std::shared_ptr<HeroFightInfo>>;
    using EquipList = std::vector<std::shared_ptr<EquipmentFightInfo>>;
    using TreasureList = std::vector<std::shared_ptr<TreasureFightInfo>>;

    ChoosesScreen();

    std::int32_t selectCount = 0;
    // Not one of the signals cleared by the mediator's leave: the picker clears it itself
    // after the confirm's dispatch, and when it is disposed.
    std::shared_ptr<rt::Signal<>> selectSignal;
    // Raised by "Btn_queding" and "Btn_fanhui" (true for the confirm); the mediator closes.
    std::shared_ptr<rt::Signal<bool>> finishSignal;

    // Equipment to smelt (6, "2星以下"); with `index` not -1 the list jumps to its row.
    void setEquipFenjieCollection(const EquipList& list, Positions array, std::int32_t index = -1);
    // Heroes to decompose (100, "全选3星").
    void setHeroFenjieCollection(const HeroList& list, Positions array);
    // Heroes to feed (8).
    void setHeroCollection(const HeroList& list, Positions array);
    // Treasures to feed (4).
    void setTreasureCollection(const TreasureList& list, Positions array);

    // A check box of the row at `index` changed to `ticked`.
    void check(int index, bool ticked);
    // "Btn_all".
    void pressAll();
    // The end of the picker: for the confirm the close comes first, for back the array goes
    // back and the handler runs before it. `close` is the way out.
    void finish(bool confirmed, const std::function<void()>& close);

    Mode mode() const { return mode_; }
    std::string title() const;
    std::vector<std::int32_t> positions() const;
    KiroSprite* rowView(int index) const;
    FendraList* list() const { return list_; }
    FendraButton* allButton() const { return all_; }

    void dispose() override;

protected:
    void initialize() override;

private:
    void show(std::vector<PickerRow> rows, Mode mode, Positions array, const std::string& title);
    rt::DisplayObjectPtr drawRow(const PickerRow& row, int index, rt::ConnectionBag& taps);
    std::string countedTitle() const;
    void setTitle(const std::string& text);
    bool chosen(std::int32_t pos) const;

    FendraList* list_ = nullptr;
    FendraButton* all_ = nullptr;
    std::shared_ptr<rt::ListCollection> data_;
    Mode mode_ = Mode::HeroFeed;
    Positions array_;
    std::vector<std::int32_t> copy_;
    std::string title_;
    bool drawing_ = false;
    bool finishing_ = false;
    std::int32_t jumpTo_ = -1;
};

}  // namespace game
