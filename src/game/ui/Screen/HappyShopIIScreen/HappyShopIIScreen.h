#pragma once
#include <optional>

#include "game/ui/Screen/HappyShopScreen/HappyShopView.h"

namespace game {

class DescoveryData;

// The shop of one exploration encounter: the encounter's position is its shop type and
// its rows are PrestigeShop's. It needs the encounter handed over before it is shown; no
// screen of the game opens it (the console does, by name). The header clip stands at "jlt".
class HappyShopIIScreen : public HappyShopView {
public:
    static constexpr const char* NAME = "HappyShopIIScreen";
    HappyShopIIScreen();

    using HappyShopView::setUINeedValue;
    // Keeps the encounter's position, the only part read.
    void setUINeedValue(const DescoveryData& record);
    // Tests and the console hand the position itself.
    void setShopType(std::optional<std::int32_t> type) { shopType_ = type; }
    std::optional<std::int32_t> shopType() const { return shopType_; }

protected:
    void initialize() override;
    StrangeShop::Look look() const override { return {false, 28, "Btn_goumai"}; }

private:
    std::optional<std::int32_t> shopType_;
};

}  // namespace game
