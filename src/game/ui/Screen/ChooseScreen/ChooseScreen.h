#pragma once
#include <cstdint>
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

class FendraList;
class UserData;

// The single-choice picker ("spr_ChooseScreen" of the library "List"): the caller sets the
// position it serves, then a list of heroes, pieces or treasures with one of five row
// builders; a choice raises changePosSignal(pos, chosen position). The row of the piece in
// the served slot offers refining ("Btn_jl") and strengthening ("Btn_qh") through
// pressBtnSignal instead. Kept for the run; the caller adds its handler on every opening,
// since the signals lose their listeners whenever the picker leaves.
class ChooseScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "ChooseScreen";
    static constexpr const char* kAssetGroup = "ChooseScreen";
    static constexpr const char* kLayout = "List";
    static constexpr const char* kHeroTitle = "请选择英雄";
    static constexpr const char* kEquipTitle = "请选择装备";
    static constexpr const char* kTreasureTitle = "请选择宝物";

    enum class Renderer { Hero, HeroAdvanced, Equip, EquipAdvanced, Treasure };
    static constexpr Renderer heroRenderer = Renderer::Hero;
    static constexpr Renderer heroAdvancedRenderer = Renderer::HeroAdvanced;
    static constexpr Renderer equipRenderer = Renderer::Equip;
    static constexpr Renderer equipAdvancedRenderer = Renderer::EquipAdvanced;
    static constexpr Renderer treasureRenderer = Renderer::Treasure;

    using HeroList = std::vector<std::shared_ptr<HeroFightInfo>>;
    using EquipList = std::vector<std::shared_ptr<EquipmentFightInfo>>;
    using TreasureList = std::vector<std::shared_ptr<TreasureFightInfo>>;

    ChooseScreen();

    // The position the caller serves; set before the list.
    std::int32_t pos = 0;
    std::shared_ptr<rt::Signal<std::int32_t, std::int32_t>> changePosSignal;
    std::shared_ptr<rt::Signal<const PickerRow&, const std::string&>> pressBtnSignal;

    void setHeroCollection(const HeroList& list, Renderer renderer);
    // The piece at `pos`, when listed, moves to the front.
    void setEquipCollection(const EquipList& list, Renderer renderer);
    void setTreasureCollection(const TreasureList& list, Renderer renderer);
    // Scrolls (0.3 s) to the piece or treasure row at `pos`.
    void listScroll();
    // The show step: rows whose piece or treasure the player no longer holds go, the other
    // piece and treasure rows are drawn again from the store.
    void updata(const UserData& user);

    // What the picker shows.
    std::string title() const;
    std::vector<std::int32_t> positions() const;
    // The row symbol drawn for the row at `index`.
    std::string rowSymbol(int index) const;
    // The drawn row at `index` (null while it is out of view).
    KiroSprite* rowView(int index) const;
    FendraList* list() const { return list_; }

protected:
    void initialize() override;

private:
    void show(std::vector<PickerRow> rows, Renderer renderer, const char* title);
    std::string symbolFor(const PickerRow& row) const;
    rt::DisplayObjectPtr drawRow(const PickerRow& row, rt::ConnectionBag& taps);

    FendraList* list_ = nullptr;
    std::shared_ptr<rt::ListCollection> data_;
    Renderer renderer_ = Renderer::Hero;
    std::string title_;
    const UserData* user_ = nullptr;
};

}  // namespace game
