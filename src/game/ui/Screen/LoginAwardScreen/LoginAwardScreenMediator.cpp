/*
 * Fetches the sign-in state, builds the days from the Signaward table and sends the claim. onInit
 * asks for the state, onInfo fills the view from the reply, and a tap comes back through onClaim,
 * which either claims or first raises the recharge offer. A successful claim changes the view's
 * state directly instead of asking again.
 */
#include "game/ui/Screen/LoginAwardScreen/LoginAwardScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Signaward.h"
#include "game/model/networkData/UserData.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"

namespace game {

namespace {
using Info = GatewayClienAndGameAllWorld_Clien2GameAllWorldGetLoginSignInfo;
using InfoReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldGetLoginSignInfo;
using Sign = GatewayClienAndGameAllWorld_Clien2GameAllWorldLoginSign;
using SignReply = GatewayClienAndGameAllWorld_Game2ClienAllWorldLoginSign;
}  // namespace

void LoginAwardScreenMediator::subscribe() { on(view().xzSignal, &LoginAwardScreenMediator::onClaim); }

void LoginAwardScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (userData) request<InfoReply>(Session::Gateway, Info::SNew(userData->accountID), Wait::Modal, &LoginAwardScreenMediator::onInfo);
}

// With day 5 the IDs 5 to 34 are tried. If the table's own days end at 30, ID 31 is replaced by
// filler 2001, ID 32 by 2002 and so on.
std::vector<LoginAwardData> LoginAwardScreenMediator::days(const CsvManager& tables, std::int32_t day) {
    std::vector<LoginAwardData> out;
    const auto* rows = tables.getTargetArr<Signaward>();
    if (!rows) return out;
    auto byID = [rows](std::int32_t id) -> const Signaward* {
        for (const auto& r : *rows)
            if (r.ID() == id) return &r;
        return nullptr;
    };
    std::int32_t k = 0;
    for (int i = 0; i < kDays; ++i) {
        const Signaward* row = byID(day + i);
        if (!row) {
            // k moves on even when the filler row is missing, so the next gap tries the next ID.
            const std::int32_t filler = kFirstFiller + k++;
            row = byID(filler);
            if (!row) {
                rt::log("Csv", "Signaward has no filler row " + std::to_string(filler) + "; its day is left out");
                continue;
            }
        }
        // The day carries i, not its place in the list, so the captions after a left-out day keep
        // their numbers.
        out.push_back({i, row->Double(), AwardData::pairs(tables, row->DeathReward(), row->Number1(), "Signaward", row->ID())});
    }
    return out;
}

void LoginAwardScreenMediator::onInfo(const InfoReply& reply) {
    auto& v = view();
    // Set before setCollection, which draws the claim button from it.
    v.state = reply.dwState;
    v.today = reply.dwDay;
    const auto* a = userData ? userData->AvatarInfo.get() : nullptr;
    v.setCollection(assetManager ? days(assetManager->csvManager(), reply.dwDay) : std::vector<LoginAwardData>{},
                    a ? a->dwPlayerLevel : 0);
}

void LoginAwardScreenMediator::onClaim(const LoginAwardData& today) {
    const auto* account = userData ? userData->AccountInfo.get() : nullptr;
    // A reward doubled from VIP 3 brings the offer at VIP 2 and is claimed at once at VIP 3.
    // Without account data the claim also goes straight out.
    if (today.Double > 0 && account && today.Double > account->dwVIPLevel) {
        injector_.getInstance<BuySysSignal>().dispatch(
            BuySysSignal::NODOUBLE, {today.Double, std::function<void()>(life().bind([this] { claim(); }, "the single claim"))});
        return;
    }
    claim();
}

void LoginAwardScreenMediator::claim() {
    if (!userData) return;
    request<SignReply>(Session::Gateway, Sign::SNew(userData->accountID), Wait::Modal, [this](const SignReply& reply) {
        if (!IsRightResCode(reply.byResult)) return;
        view().state = 1;
        view().update();
    });
}

}  // namespace game
