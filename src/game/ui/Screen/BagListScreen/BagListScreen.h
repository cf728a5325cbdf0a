#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Connection.h"
#include "runtime/signal/Signal.h"

namespace rt {
class ListCollection;
}

namespace game {

class FendraList;
class KiroSprite;
class SItemInfoToClient;

// The bag ("spr_BagListScreen" of library "Items", group "ChooseScreen"): one row per item
// stack, with a use-one and a use-all button for boxes (type 5) and usable items (type 8).
class BagListScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "BagListScreen";
    static constexpr const char* kLayout = "Items";
    static constexpr const char* kGroup = "ChooseScreen";
    static constexpr std::int32_t kBagLimit = 100;
    static constexpr std::int32_t kBox = 5;
    static constexpr std::int32_t kUsable = 8;

    using Stack = std::shared_ptr<SItemInfoToClient>;

    BagListScreen();
    ~BagListScreen() override;

    // The stack, the count to use and the item's type.
    std::shared_ptr<rt::Signal<Stack, std::int32_t, std::int32_t>> useSignal;

    // Lists the stacks in this order and goes back to the scroll position of the last press.
    void setCollection(std::vector<Stack> stacks);

    const std::vector<Stack>& stacks() const { return stacks_; }
    FendraList* list() const;
    KiroSprite* rowView(int index) const;

protected:
    void initialize() override;

private:
    rt::DisplayObjectPtr drawRow(std::size_t index, const std::string& symbol);

    std::vector<Stack> stacks_;
    std::shared_ptr<rt::ListCollection> data_;
    rt::ConnectionBag rowLinks_;
    std::optional<float> pressedAt_;  // the list's vertical position at the last press
};

}  // namespace game
