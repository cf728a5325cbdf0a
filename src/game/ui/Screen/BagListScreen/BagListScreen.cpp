/*
 * Shows the item stacks handed to setCollection and reports presses on their use buttons through
 * useSignal; it changes no stack itself. The list's collection is filled by count only, and
 * drawRow looks up the stack by row index, so stacks_ and the collection must be replaced
 * together. The scroll position saved at a press survives the refill that may follow it.
 */
#include "game/ui/Screen/BagListScreen/BagListScreen.h"

#include "game/components/FendraButton.h"
#include "game/components/FendraImageLoader.h"
#include "game/components/FendraList.h"
#include "game/components/KiroSprite.h"
#include "game/manager/CsvManager.h"
#include "game/manager/IntegrateManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/ui/Screen/ChooseScreen/PickerRows.h"
#include "game/ui/other/IndexedRows.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

BagListScreen::BagListScreen() : BaseScreen(NAME, kGroup), data_(std::make_shared<rt::ListCollection>()) {
    useSignal = creatSignal<Stack, std::int32_t, std::int32_t>();
    ifOncePreviousScreen = true;
}

BagListScreen::~BagListScreen() = default;

// The layout test lets this be called before the screen is built; it then returns null, which
// callers have to check.
FendraList* BagListScreen::list() const { return layout() ? find<FendraList>("List_bag") : nullptr; }

KiroSprite* BagListScreen::rowView(int index) const { return PickerRows::rowAt(list(), index); }

void BagListScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_BagListScreen", LAYOUT_ALLTOP);
    if (auto* back = find<FendraButton>("Btn_fanhui")) setCloseBtn(*back);
    IndexedRows::bind(list(), data_, [this](std::size_t i, const std::string& symbol) { return drawRow(i, symbol); });
}

void BagListScreen::setCollection(std::vector<Stack> stacks) {
    // Replaced before the fill below, because rows drawn from then on read stacks_ by index.
    stacks_ = std::move(stacks);
    // Lets go of the old rows' button connections, which would otherwise pile up with every
    // refill.
    rowLinks_.clear();
    IndexedRows::fill(*data_, stacks_.size());
    if (auto* label = layout() ? find<rt::TextField>("label_count") : nullptr)
        label->setText(std::to_string(stacks_.size()) + "/" + std::to_string(kBagLimit));
    // Unset until the first press, so the first listing is not scrolled. It is not cleared
    // afterwards, and every later refill returns to the same place.
    if (auto* l = list(); l && pressedAt_) l->setScrollPosition(0, *pressedAt_);
}

rt::DisplayObjectPtr BagListScreen::drawRow(std::size_t index, const std::string& symbol) {
    // The index may be past the end and a stack may be null; both give no row.
    if (index >= stacks_.size() || !stacks_[index]) return nullptr;
    // A shared pointer of its own, captured by the button handlers, so a press still means this
    // stack after stacks_ has been replaced.
    Stack stack = stacks_[index];
    auto spr = layoutSprite(kLayout, symbol);
    if (!spr) return nullptr;
    const CsvManager* csv = userData ? userData->tables() : nullptr;
    const Item* item = csv ? csv->getAppointData<Item, "ItemID">(stack->dwItemID) : nullptr;
    // A stack the tables do not know shows its id and the empty icon, and cannot be used.
    if (auto* t = spr->getTextField("itemname")) t->setText(item ? std::string(item->Name()) : std::to_string(stack->dwItemID));
    if (auto* t = spr->getTextField("Label_zb")) t->setText(item ? std::string(item->Describe()) : std::string());
    if (auto* icon = spr->getImageLoader<FendraImageLoader>("icon")) {
        IntegrateManager::IconObject of = std::monostate{};
        if (item) of = item;
        icon->addChild(IntegrateManager::getIcon(of, 0, 0, stack->dwNum));
    }
    PickerRows::stars(*spr, item ? item->Qual() : 0);
    // An unknown item gets type 0, which is neither kBox nor kUsable, so its buttons stay hidden.
    const std::int32_t type = item ? item->Type() : 0;
    const bool usable = type == kBox || type == kUsable;
    auto wire = [&](const char* name, bool all) {
        auto* b = spr->getButton<FendraButton>(name);
        if (!b) return;
        // Set in both directions, not just when hiding. Hidden buttons get no handler, because the
        // return below comes before the connection.
        b->setVisible(usable);
        if (!usable) return;
        rowLinks_ += b->onTriggered().add([this, stack, type, all] {
            // Saved before the dispatch, since a listener may refill the list and setCollection
            // reads this position.
            if (auto* l = list()) pressedAt_ = l->verticalScrollPosition();
            // dwNum is read at the press, not when the row was drawn, so use-all sends the count
            // the stack has by then.
            useSignal->dispatch(stack, all ? stack->dwNum : 1, type);
        });
    };
    wire("btn_used", false);
    wire("btn_usedAll", true);
    return spr;
}

}  // namespace game
