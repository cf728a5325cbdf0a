/*
 * Answers the line-up screen's signals by opening other screens and by turning picker choices into
 * move messages. For a hero or gear change, openPicker shows the picker with a set-up function
 * that fills its list and arms moveOnChoice. The choice is then dispatched through the move
 * signal, and the reply brings the line-up back at the hero concerned. Handlers that run after the
 * screen change are bound to the line-up view's life and carry their needs in a MoveContext, not
 * in the mediator.
 */
#include "game/ui/Screen/HerosScreen/HerosScreenMediator.h"

#include <algorithm>
#include <set>

#include "game/command/game/PickerMoveSignal.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameEquipmentFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/network/packets/gateway/GatewayClientAndGameTreasureFamily.h"
#include "game/ui/Screen/ChooseScreen/ChooseScreen.h"
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreen.h"
#include "game/ui/Screen/HeroAdvancedScreen/HeroAdvancedScreen.h"
#include "game/ui/Screen/HeroLevelUpScreen/HeroLevelUpScreen.h"
#include "runtime/context/Injector.h"

namespace game {

namespace {
using MoveHero = GatewayClientAndGameHero_Client2GameMoveHero;
using MoveHeroReply = GatewayClientAndGameHero_Game2ClientMoveHero;
using MoveEquipment = GatewayClientAndGameEquipment_Client2GameMoveEquipment;
using MoveEquipmentReply = GatewayClientAndGameEquipment_Game2ClientMoveEquipment;
using MoveTreasure = GatewayClientAndGameTreasure_Client2GameMoveTreasure;
using MoveTreasureReply = GatewayClientAndGameTreasure_Game2ClientMoveTreasure;

// A hero without a table row counts as 0.
std::int32_t baseOf(const HeroFightInfo& h) { return h.hero() ? h.hero()->NoBreach() : 0; }
}  // namespace

// Offers heroes whose base is not in the line-up, plus those sharing the replaced hero's base.
// With bases 10, 20 and 30 in the line-up and 20 replaced, heroes of 10 and 30 are dropped, while
// 20 and an unused 40 stay.
std::vector<std::shared_ptr<HeroFightInfo>> HerosScreenMediator::replacements(const UserData& user,
                                                                              const HeroFightInfo& replaced) {
    std::set<std::int32_t> lineUp;
    for (const auto& h : user.getActiveHero()) lineUp.insert(baseOf(*h));
    const std::int32_t own = baseOf(replaced);
    auto all = user.getAllHero();
    std::erase_if(all, [&](const auto& h) { return baseOf(*h) != own && lineUp.count(baseOf(*h)); });
    return all;
}

bool HerosScreenMediator::formationUp(const UserData& user) {
    // The hero count serves as index and is capped at the last entry, so a full line-up does not
    // read past the table.
    const std::size_t n = std::min<std::size_t>(std::size_t(user.getActiveHerolength()), UserData::levelOpen.size() - 1);
    const std::int32_t level = user.AvatarInfo ? user.AvatarInfo->dwPlayerLevel : 0;
    // True while the entry for the present count lies above the player's level: if that entry were
    // 15, level 14 gives true and level 15 false.
    return UserData::levelOpen[n] > level;
}

void HerosScreenMediator::subscribe() {
    on(view().btnSignal, &HerosScreenMediator::onButton);
    on(view().huanzhuangSignal, &HerosScreenMediator::onSlot);
    on(view().pageSignal, &HerosScreenMediator::onPage);
    on(view().bzSignal, [this] { uiManager.ChangeUI<DoubtfulScreen>(); });
}

void HerosScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    if (!userData) return;
    // Filling a line-up that has heroes ends in a pageSignal for the selected one, so the advance
    // glow is refreshed through onPage as well.
    view().setCollection(userData->getActiveHero());
    view().setFormationLook(formationUp(*userData));
}

void HerosScreenMediator::onPage(const HerosScreen::HeroPtr& hero) {
    if (!userData || !hero) return;
    const auto& rec = *hero->sHeroInfoToClient;
    // The count includes the hero itself, so more than one means there is another copy. From class
    // 20 on the glow stays off whatever the copies.
    view().setAdvanceGlow(userData->getHeroFromId(rec.dwHeroID).size() > 1 && rec.dwClass < 20);
}

// What a picker's handler holds: the line-up screen (whose life its handlers are bound
// to), the screen manager and the move signal.
struct MoveContext {
    HerosScreen* heroes;
    UIManager* ui;
    PickerMoveSignal* moves;
    Uint64 account;
};

namespace {

// The picker's next choice (served slot, chosen position) becomes the move `Msg`: the hero
// move names the slot first, the gear moves the chosen piece first. The reply shows the
// line-up again at `heroSlot(served)`; `check` says whether its result is shown.
template <class Msg, class Reply>
void moveOnChoice(ChooseScreen& picker, MoveContext ctx, bool slotFirst, std::int32_t (*heroSlot)(std::int32_t),
                  bool check) {
    // The view's life is used because these handlers run after the picker has replaced the
    // line-up, and they reach back into that view.
    rt::Lifetime& life = ctx.heroes->life();
    // Makes the reply handler for one choice; the slot is fixed at that moment and carried until
    // the answer comes.
    auto onReply = [ctx, heroSlot, check](std::int32_t slot) {
        return ctx.heroes->life().bind(
            [ctx, slot, heroSlot, check](const Reply& reply, RequestHelper& helper) {
                // The line-up is shown first and scrolled afterwards, and the scroll is skipped if
                // the screen could not be opened. This happens before the result is looked at, so
                // a refused move leads back here too.
                if (ctx.ui->ChangeUI<HerosScreen>()) ctx.heroes->scrollToPos(heroSlot(slot));
                if (check) helper.IsRightResCode(reply.dwResult);
            },
            "the picker's move");
    };
    // Armed for one choice; the picker's next set-up arms it again with its own slot and message
    // type.
    picker.changePosSignal
        ->addOnce(life.bind(
            [ctx, slotFirst, onReply](std::int32_t slot, std::int32_t chosen) {
                // The two message shapes differ in order: for slot 2 and chosen position 12 the
                // hero move carries 2, 12, while gear position 7 with the same choice carries 12,
                // 7.
                auto msg = slotFirst ? Msg::SNew(ctx.account, slot, chosen) : Msg::SNew(ctx.account, chosen, slot);
                ctx.moves->dispatch(PickerMove::of<Reply>(std::move(msg), onReply(slot)));
            },
            "the picker's choice"))
        .release();
}

std::int32_t sameSlot(std::int32_t pos) { return pos; }
// Gear positions run three per hero, so 7 belongs to the hero in slot 2.
std::int32_t wearerSlot(std::int32_t pos) { return pos / 3; }

}  // namespace

// Shared by the hero and gear changes; `fill` supplies the list and the kind of move. Nothing is
// set up when the picker cannot be opened or there is no user data.
void HerosScreenMediator::openPicker(std::int32_t pos, std::function<void(ChooseScreen&, const MoveContext&)> fill) {
    auto* picker = uiManager.ChangeUI<ChooseScreen>();
    if (!picker || !userData) return;
    picker->previousScreen = HerosScreen::NAME;
    // Gathered now, while the mediator is at hand; the handlers later work on this copy.
    const MoveContext ctx{&view(), &uiManager, &injector_.getInstance<PickerMoveSignal>(), userData->accountID};
    picker->setInitFunction(view().life().bind(
        [picker, ctx, pos, fill = std::move(fill)] {
            // Set before `fill` runs, so the picker knows its slot by the time it gets its list.
            picker->pos = pos;
            fill(*picker, ctx);
        },
        "the picker's set-up"));
}

void HerosScreenMediator::onButton(const std::string& name, const HerosScreen::HeroPtr& hero) {
    if (!hero || !userData) return;
    if (name == "Btn_sj") {
        if (auto* levelUp = uiManager.ChangeUI<HeroLevelUpScreen>()) {
            levelUp->setInitFunction([levelUp, hero] { levelUp->setLevelUpHero(hero); });
            levelUp->previousScreen = HerosScreen::NAME;
        }
    } else if (name == "Btn_jj") {
        // The line-up in slot order, paged to the hero.
        auto lineUp = userData->getActiveHero();
        // Sorting a local copy leaves the user's own order alone. The index is searched for
        // afterwards, since it must fit the sorted list.
        std::stable_sort(lineUp.begin(), lineUp.end(), [](const HerosScreen::HeroPtr& a, const HerosScreen::HeroPtr& b) {
            return a->sHeroInfoToClient->dwPos < b->sHeroInfoToClient->dwPos;
        });
        int index = 0;
        // Matches the server record, not the hero id; without a match the screen starts at entry
        // 0.
        for (std::size_t i = 0; i < lineUp.size(); ++i)
            if (lineUp[i]->sHeroInfoToClient == hero->sHeroInfoToClient) index = int(i);
        if (auto* advance = uiManager.ChangeUI<HeroAdvancedScreen>()) {
            advance->setInitFunction([advance, lineUp, index] { advance->setAdvancedHero(lineUp, index); });
            advance->previousScreen = HerosScreen::NAME;
        }
    } else if (name == "Btn_hj") {
        // The replacements are worked out at the press and held by the set-up function, so the
        // picker shows the line-up's state at that time.
        openPicker(hero->sHeroInfoToClient->dwPos, [list = replacements(*userData, *hero)](ChooseScreen& picker,
                                                                                          const MoveContext& ctx) {
            picker.setHeroCollection(list, ChooseScreen::heroRenderer);
            moveOnChoice<MoveHero, MoveHeroReply>(picker, ctx, true, &sameSlot, true);
        });
    }
}

// The gear moves' results are not examined: a refused move leaves the slot as it was.
void HerosScreenMediator::onSlot(const std::string& kind, std::int32_t pos) {
    if (!userData) return;
    if (kind == HeroPage::EQUIP) {
        // The place on the page gives the part, counted from 1: position 7 has 7 % 3 + 1 = 2.
        openPicker(pos, [list = userData->getEquipFromPart(pos % 3 + 1)](ChooseScreen& picker, const MoveContext& ctx) {
            picker.setEquipCollection(list, ChooseScreen::equipRenderer);
            moveOnChoice<MoveEquipment, MoveEquipmentReply>(picker, ctx, false, &wearerSlot, false);
            picker.listScroll();
        });
    } else {
        // Any other kind is taken as a treasure. The list starts from getAllTreasure, not from the
        // unworn ones that the page's marker looks at, and loses the kinds this hero wears in its
        // other slots.
        openPicker(pos, [list = HeroPage::treasuresFor(*userData, userData->getAllTreasure(), pos)](
                            ChooseScreen& picker, const MoveContext& ctx) {
            picker.setTreasureCollection(list, ChooseScreen::treasureRenderer);
            moveOnChoice<MoveTreasure, MoveTreasureReply>(picker, ctx, false, &wearerSlot, false);
            picker.listScroll();
        });
    }
}

}  // namespace game
