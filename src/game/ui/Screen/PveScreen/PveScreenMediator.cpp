/*
 * Links the chapter screen to the server and to the idle battle. Each show rebuilds the row list
 * from the Pve table and the section the player has reached. A section choice goes out as a
 * request, and the screen changes only after a good result; a boss press writes its target into
 * the shared AutoFight and changes screen at once. With no boss fights left, the press is parked
 * in waitingBoss_ and waitingSection_, a ticket is spent after a yes, and the reply replays the
 * press through onAttack.
 */
#include "game/ui/Screen/PveScreen/PveScreenMediator.h"

#include "game/command/system/BuySysSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/manager/GameAssetManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Item.h"
#include "game/model/csvData/Pve.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClienAndGameBattleFamily.h"
#include "game/network/packets/gateway/GatewayClienAndGameUseFamily.h"
#include "game/skill/AutoFight.h"
#include "game/ui/Screen/AutoFightScreen/AutoFightScreen.h"
#include "game/ui/base/IBaseDialog.h"
#include "game/utils/StringUtils.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using SelectSection = GatewayClienAndGameBattle_Client2GameSelectSectionID;
using SectionSet = GatewayClienAndGameBattle_Game2ClientSelectSectionID;
using UseItem = GatewayClienAndGameUse_Clien2GameUseItemNew;
using ItemUsed = GatewayClienAndGameUse_Game2ClienUseReturn;
}  // namespace

void PveScreenMediator::subscribe() {
    on(view().changeSectionID, &PveScreenMediator::onSection);
    on(view().attackBoss, &PveScreenMediator::onAttack);
    on(view().btnSignal, [this] {
        if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::NOBOSS);
    });
    if (auto* update = injector_.tryGetInstance<UpdateDataSignal>()) on(*update, [this] { view().setCount(); });
}

void PveScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    view().isBoss = false;
    view().setData(shownRows());
}

// Reads one avatar number through a member pointer and gives 0 when there is no user data or
// avatar, so callers need no null checks of their own.
std::int32_t PveScreenMediator::avatarField(std::int32_t SAvatarInfoToClient::* field) const {
    return userData && userData->AvatarInfo ? (*userData->AvatarInfo).*field : 0;
}

std::vector<const Pve*> PveScreenMediator::shownRows() const {
    std::vector<const Pve*> out;
    auto* assets = injector_.tryGetInstance<GameAssetManager>();
    const auto* all = assets ? assets->csvManager().getTargetArr<Pve>() : nullptr;
    if (!all) return out;
    // With section 12 reached, next is 13 and rows up to 13 pass. Without an avatar the field
    // reads 0, so only ids up to 1 do.
    const std::int32_t next = avatarField(&SAvatarInfoToClient::dwSectionID) + 1;
    // The result points at the table's own rows and must not outlive the table.
    for (const Pve& row : *all)
        if (row.SectionID() <= next && row.SectionID() < kFirstUnlisted) out.push_back(&row);
    return out;
}

void PveScreenMediator::onSection(std::int32_t section) {
    // Refuses the section already idling and those not reached yet. With 12 reached, row 13 is
    // listed but choosing it ends here.
    if (!userData || section == avatarField(&SAvatarInfoToClient::dwOfflineSectionID) ||
        section > avatarField(&SAvatarInfoToClient::dwSectionID))
        return;
    request<SectionSet>(Session::Gateway, SelectSection::SNew(userData->accountID, section), Wait::Modal,
                        &PveScreenMediator::onSectionSet);
}

void PveScreenMediator::onSectionSet(const SectionSet& reply) {
    if (!IsRightResCode(reply.dwResult)) return;
    uiManager.ChangeUI<AutoFightScreen>();
    if (auto* shown = dynamic_cast<PveScreen*>(screen())) shown->update();
}

void PveScreenMediator::onAttack(std::int32_t bossMap, std::int32_t section) {
    if (!userData) return;
    if (avatarField(&SAvatarInfoToClient::dwBossSurplus) > 0) {
        auto& fight = injector_.getInstance<AutoFight>();
        // The previous fight's data and monsters are dropped before the new target is written, so
        // they can't be paired with the new boss id.
        fight.data.reset();
        fight.monsters.reset();
        fight.bossId = bossMap;
        fight.SectionID = section;
        uiManager.ChangeUI<AutoFightScreen>();
        return;
    }
    if (userData->findItemCount(kBossTicket) > 0) {
        // The yes and the server's reply come after this call has returned, so the target is kept
        // in members. A later press that gets this far replaces it.
        waitingBoss_ = bossMap;
        waitingSection_ = section;
        auto* assets = injector_.tryGetInstance<GameAssetManager>();
        const Item* ticket = assets ? assets->csvManager().getAppointData<Item, "ItemID">(kBossTicket) : nullptr;
        const std::string name = ticket ? std::string(ticket->Name()) : std::string();
        IBaseDialog* dialog = uiManager.ShowDialog(UIManager::YNDIALOG);
        if (!dialog) return;
        dialog->headText("使用" + name);
        dialog->containText(StringUtils::Format("主人，是否消耗{0}挑战boss？", name));
        dialog->yesFunction(life().bind(
            [this] {
                request<ItemUsed>(Session::Gateway, UseItem::SNew(userData->accountID, kBossTicket, std::int32_t(1)),
                                  Wait::Modal, &PveScreenMediator::onTicketUsed);
            },
            "the boss ticket's yes"));
        return;
    }
    view().isBoss = false;
    if (auto* buy = injector_.tryGetInstance<BuySysSignal>()) buy->dispatch(BuySysSignal::NOBOSS);
}

void PveScreenMediator::onTicketUsed(const ItemUsed& reply) {
    if (!IsRightResCode(reply.dwResult)) return;
    // The replay checks the counters again: it enters the battle only if dwBossSurplus is above 0
    // by now, and otherwise falls through to the ticket or the purchase once more.
    onAttack(waitingBoss_, waitingSection_);
}

}  // namespace game
