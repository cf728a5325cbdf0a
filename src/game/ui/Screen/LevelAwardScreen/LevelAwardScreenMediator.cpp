/*
 * Turns the avatar's claim bits and the Upgrade table into the list of gifts that the view shows,
 * and sends the claim. Showing the screen and a successful reply both end in rebuild, which reads
 * the bits from userData again. No claim state is kept here, so userData must hold the new bits by
 * the time the reply is handled.
 */
#include "game/ui/Screen/LevelAwardScreen/LevelAwardScreenMediator.h"

#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Upgrade.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameAllWorldFamily.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
using Claim = GatewayClienAndGameAllWorld_Clien2GameAllWorldUpgradeActive;
using ClaimReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldUpgradeActive;
}  // namespace

void LevelAwardScreenMediator::subscribe() { on(view().xzSignal, [this] { claim(); }); }

void LevelAwardScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    rebuild();
}

LevelAwardScreenMediator::Gifts LevelAwardScreenMediator::gifts(const CsvManager& tables, std::uint32_t claimed) {
    Gifts out;
    const auto* rows = tables.getTargetArr<Upgrade>();
    if (!rows || rows->empty()) return out;
    const std::size_t n = std::min(rows->size(), kBits);
    if (rows->size() > kBits) {
        static bool told = false;
        if (!told) rt::log("Csv", "Upgrade has " + std::to_string(rows->size()) + " rows; only the first 32 have claim bits");
        told = true;
    }
    // Bit i stands for row i, and n means that no clear bit was found. With five rows and rows 0,
    // 1 and 3 claimed, top is 2 and the list runs 2, 0, 1, 3, 4.
    std::size_t top = n;
    for (std::size_t i = 0; i < n && top == n; ++i)
        if (!(claimed >> i & 1u)) top = i;
    out.isNoAward = top == n;
    // n is at least 1 here because an empty table has already returned, so n - 1 cannot wrap.
    if (out.isNoAward) top = n - 1;
    auto make = [&](std::size_t i) {
        const Upgrade& r = (*rows)[i];
        return LevelAwardData{&r, std::int32_t(i), AwardData::pairs(tables, r.Type(), r.Number(), "Upgrade", r.ID())};
    };
    out.list.push_back(make(top));
    for (std::size_t i = 0; i < n; ++i)
        if (i != top) out.list.push_back(make(i));
    return out;
}

void LevelAwardScreenMediator::rebuild() {
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    if (!a || !assetManager) return;
    auto g = gifts(assetManager->csvManager(), std::uint32_t(a->dwUpgradeActive));
    view().setCollection(std::move(g.list), g.isNoAward, a->dwPlayerLevel);
}

void LevelAwardScreenMediator::claim() {
    if (!userData) return;
    request<ClaimReply>(Session::Gateway, Claim::SNew(userData->accountID), Wait::Modal, [this](const ClaimReply& reply) {
        if (IsRightResCode(reply.dwResult)) rebuild();
    });
}

}  // namespace game
