#pragma once
#include "game/ui/Screen/HappyShopScreen/HappyShopView.h"

namespace rt {
class LayoutMovieClip;
}

namespace game {

class FendraTab;

// The mystery shop (type 0, tab "Btn_sm" at position 1) and the prestige shop (type 1,
// "Btn_yx" at position 0) as two tabs; each change of tab raises listSignal.
class HappyShopScreen : public HappyShopView {
public:
    static constexpr const char* NAME = "HappyShopScreen";
    HappyShopScreen();

    std::shared_ptr<rt::Signal<>> listSignal;

    // Selects the tab at that position of "tab_shangcheng" (openers, in the init callback).
    void selectShopTab(int position);
    int shopTab() const;
    // The shop type of the selected tab; setting it raises listSignal.
    std::int32_t index() const { return index_; }
    void setIndex(std::int32_t type);

    FendraTab* tab_shangcheng = nullptr;

protected:
    void initialize() override;
    StrangeShop::Look look() const override { return {true, 40, "Btn_goumai"}; }

private:
    std::int32_t index_ = 0;
    rt::LayoutMovieClip* head_ = nullptr;
};

}  // namespace game
