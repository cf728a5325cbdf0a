#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class LayoutMovieClip;
class TextField;
}  // namespace rt

namespace game {

class FendraButton;
class QorpaPDParticleSystem;

// Smelting: up to six pieces no formation hero wears, chosen slot by slot through the
// multi-select picker (which edits the selection in place) or all at once, lowest quality
// first. Layout "HeroForge" of the group "HerosScreen", symbol "spr_EquipSmeltScreen".
class EquipSmeltScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "EquipSmeltScreen";
    static constexpr const char* kGroup = "HerosScreen";
    static constexpr const char* kLayout = "HeroForge";
    static constexpr const char* kEmptySlot = "img_tianjia";
    static constexpr const char* kNothingText = "没有可熔炼的装备!";
    static constexpr std::size_t kSlots = 6;
    static constexpr std::int32_t kGone = -1;

    using Selection = std::shared_ptr<std::vector<std::int32_t>>;

    EquipSmeltScreen();
    ~EquipSmeltScreen() override;

    // The selection, entry k for slot button k; -1 marks a piece that is gone.
    Selection addEquip;
    // Entry k of the selection, or -1 past its end.
    std::shared_ptr<rt::Signal<std::int32_t>> addEquipSignal;
    std::shared_ptr<rt::Signal<>> onSmeltSignal;
    // "Btn_auto": the mediator fills the selection.
    std::shared_ptr<rt::Signal<>> autoSignal;

    // The automatic fill; false when there was nothing to take (the toast is the caller's).
    bool finderEquip();
    void update();
    // The smelting effect: one stream from each selected slot to the hammer; empties the
    // selection.
    void pdStart();

    FendraButton* slot(std::size_t k) const { return k < slots_.size() ? slots_[k] : nullptr; }
    QorpaPDParticleSystem* stream(std::size_t k) const { return k < streams_.size() ? streams_[k] : nullptr; }

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr emptyIcon() const;

    std::vector<FendraButton*> slots_;
    std::vector<rt::TextField*> labels_;
    std::vector<QorpaPDParticleSystem*> streams_;
    rt::DisplayObject* hammer_ = nullptr;
    rt::LayoutMovieClip* glow_ = nullptr;
};

}  // namespace game
