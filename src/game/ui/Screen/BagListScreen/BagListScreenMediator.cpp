/*
 * Feeds the bag screen from the user data and turns its presses into server requests. A press
 * comes in through useSignal, goes out as one of two packets depending on the item type, and a
 * successful reply leads back to fill, which rebuilds the whole list.
 */
#include "game/ui/Screen/BagListScreen/BagListScreenMediator.h"

#include <algorithm>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameOpencommitFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"

namespace game {

namespace {
using Open = GatewayClienAndGameOpencommit_Clien2GamePACKET_FWD_OPEN;
using OpenReply = GatewayClienAndGameOpencommit_Game2ClienOPENCOMMIT;
using Use = GatewayClienAndGameUse_Clien2GameUseItemNew;
using UseReply = GatewayClienAndGameUse_Game2ClienUseReturn;
}  // namespace

void BagListScreenMediator::subscribe() { on(view().useSignal, &BagListScreenMediator::onUse); }

void BagListScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    fill();
}

// Boxes first; the order within each part is the store's.
void BagListScreenMediator::fill() {
    if (!userData) return;
    // A copy of the pointers, so the reordering below leaves the user data's own list as it was.
    std::vector<BagListScreen::Stack> stacks(userData->listItemInfoToClient.begin(), userData->listItemInfoToClient.end());
    const CsvManager* csv = userData->tables();
    // Null stacks and unknown items do not count as boxes. Without tables nothing does, and the
    // order stays unchanged.
    auto isBox = [csv](const BagListScreen::Stack& s) {
        const Item* item = csv && s ? csv->getAppointData<Item, "ItemID">(s->dwItemID) : nullptr;
        return item && item->Type() == BagListScreen::kBox;
    };
    // Stable, so neither part is shuffled: potion, box A, sword, box B becomes box A, box B,
    // potion, sword.
    std::stable_partition(stacks.begin(), stacks.end(), isBox);
    view().setCollection(std::move(stacks));
}

// Any type other than these two is ignored without a request. Opening a box also sends the stack's
// position, while using an item names it by id alone.
void BagListScreenMediator::onUse(const BagListScreen::Stack& stack, std::int32_t count, std::int32_t type) {
    if (!stack || !userData) return;
    if (type == BagListScreen::kBox) {
        request<OpenReply>(Session::Gateway, Open::SNew(userData->accountID, stack->dwItemID, stack->dwPos, count),
                           Wait::Modal, [this](const OpenReply& reply) {
                               // A failed reply leaves the list as it is.
                               if (IsRightResCode(reply.result)) fill();
                           });
    } else if (type == BagListScreen::kUsable) {
        request<UseReply>(Session::Gateway, Use::SNew(userData->accountID, stack->dwItemID, count), Wait::Modal,
                          [this](const UseReply& reply) {
                              if (IsRightResCode(reply.dwResult)) fill();
                          });
    }
}

}  // namespace game
