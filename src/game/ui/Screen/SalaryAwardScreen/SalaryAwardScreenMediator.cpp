/*
 * Loads the salary titles when the screen opens and carries out the claim. The reply to onInit's
 * request names the player's title, and onInfo has titles build the full list with that one in
 * front, the order the view relies on. A claim changes just the view's state and button; the
 * titles are not loaded again.
 */
#include "game/ui/Screen/SalaryAwardScreen/SalaryAwardScreenMediator.h"

#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Salary.h"
#include "game/model/networkData/UserData.h"

namespace game {

namespace {
using Info = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginRewardInfo;
using InfoReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginRewardInfo;
using Claim = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginReward;
using ClaimReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginReward;
}  // namespace

void SalaryAwardScreenMediator::subscribe() { on(view().xzSignal, [this] { claim(); }); }

void SalaryAwardScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (userData) request<InfoReply>(Session::Gateway, Info::SNew(userData->accountID), Wait::Modal, &SalaryAwardScreenMediator::onInfo);
}

std::vector<SalaryAwardData> SalaryAwardScreenMediator::titles(const CsvManager& tables, std::int32_t id) {
    std::vector<SalaryAwardData> out;
    const auto* rows = tables.getTargetArr<Salary>();
    if (!rows) return out;
    // The row count stands for "not found": out ends up with as many entries, so the check after
    // the loop fails and the table order stays. If an id occurs twice, the last row wins.
    std::size_t mine = rows->size();
    for (const auto& r : *rows) {
        if (r.ID() == id) mine = out.size();
        // The entry keeps a pointer to the table's row, so the result must not outlive the tables.
        out.push_back({r.ID(), &r, AwardData::pairs(tables, r.Type(), r.Number(), "Salary", r.ID())});
    }
    if (mine < out.size()) {
        // The entry is moved out before its slot is erased, and the others keep their order: ids
        // 1, 2, 3, 4 with 3 as the player's become 3, 1, 2, 4.
        SalaryAwardData top = std::move(out[mine]);
        out.erase(out.begin() + std::ptrdiff_t(mine));
        out.insert(out.begin(), std::move(top));
    }
    return out;
}

void SalaryAwardScreenMediator::onInfo(const InfoReply& reply) {
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    // Set before setCollection, which ends by drawing the button from it. Without an avatar it is
    // 0, the unclaimed state.
    view().state = a ? a->dwLoginRewardState : 0;
    view().setCollection(assetManager ? titles(assetManager->csvManager(), reply.dwID) : std::vector<SalaryAwardData>{});
}

void SalaryAwardScreenMediator::claim() {
    if (!userData) return;
    request<ClaimReply>(Session::Gateway, Claim::SNew(userData->accountID), Wait::Modal, [this](const ClaimReply& reply) {
        // On a bad result the state is left alone and the button stays as it was.
        if (!IsRightResCode(reply.byResult)) return;
        view().state = 1;
        view().update();
    });
}

}  // namespace game
