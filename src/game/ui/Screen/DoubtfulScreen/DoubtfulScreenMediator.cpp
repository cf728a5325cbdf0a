/*
 * Connects the formation screen to the server and to the two screens it leads to. A drop sends a
 * move request directly, while a tap on an empty position opens the picker, whose choice is sent
 * through PickerMoveSignal. Both replies end in moved(), which fills the formation from the user
 * data and shows it.
 */
#include "game/ui/Screen/DoubtfulScreen/DoubtfulScreenMediator.h"

#include <set>

#include "game/command/game/PickerMoveSignal.h"
#include "game/manager/CsvManager.h"
#include "game/manager/UIManager.h"
#include "game/model/csvData/Hero.h"
#include "game/model/game/HeroFightInfo.h"
#include "runtime/context/Injector.h"
#include "game/model/networkData/UserData.h"
#include "game/network/packets/gateway/GatewayClientAndGameHeroFamily.h"
#include "game/ui/Screen/HerosScreen/HerosScreen.h"

namespace game {

namespace {
using Move = GatewayClientAndGameHero_Client2GameMoveHero;
using MoveReply = GatewayClientAndGameHero_Game2ClientMoveHero;
}  // namespace

void DoubtfulScreenMediator::subscribe() {
    on(view().changePos, &DoubtfulScreenMediator::move);
    on(view().huanjiangSignal, &DoubtfulScreenMediator::pick);
    on(view().dropTriggeredSignal, &DoubtfulScreenMediator::showHero);
    on(view().fjSignal, [this] { uiManager.ShowMessage(kNotOpenText, UIManager::BASEMESSAGE); });
}

void DoubtfulScreenMediator::onInit() {
    BaseScreenMediatorOf::onInit();
    fill();
}

void DoubtfulScreenMediator::fill() {
    if (userData) view().setHeroPos(userData->getActiveHero());
}

void DoubtfulScreenMediator::move(std::int32_t source, std::int32_t destination) {
    if (!userData) return;
    // The result is not examined: the store, with the move's pushes in, shows what holds.
    request<MoveReply>(Session::Gateway, Move::SNew(userData->accountID, source, destination), Wait::Modal,
                       [this](const MoveReply&) { moved(view(), uiManager); });
}

// Static, with the screen and the UI manager passed in, because the picker's reply can arrive
// after this mediator has left its screen.
void DoubtfulScreenMediator::moved(DoubtfulScreen& formation, UIManager& ui) {
    if (formation.userData) formation.setHeroPos(formation.userData->getActiveHero());
    ui.ChangeUI<DoubtfulScreen>();
}

ChooseScreen::HeroList DoubtfulScreenMediator::offered(const UserData& user) {
    const CsvManager* csv = user.tables();
    // Reduces a hero ID to the ID of its base form. An ID without a table row stands for itself,
    // so such a hero is still compared by its own ID.
    auto baseOf = [csv](std::int32_t heroID) {
        const Hero* row = csv ? csv->getAppointData<Hero, "HeroID">(heroID) : nullptr;
        return row ? row->NoBreach() : heroID;
    };
    std::set<std::int32_t> taken;
    for (const auto& h : user.getActiveHero()) taken.insert(baseOf(h->HeroID()));
    auto all = user.getAllHero();
    // If a line-up hero's row gives NoBreach 1001, owned heroes whose rows also give 1001 are
    // dropped, whatever their own ID, and so is the line-up hero itself. The erasing works on the
    // local copy and leaves the user's own list as it is.
    std::erase_if(all, [&](const auto& h) { return taken.count(baseOf(h->HeroID())) > 0; });
    return all;
}

// Opens the picker for one position. What the later handlers need is copied into locals first, as
// they must not reach back into this mediator.
void DoubtfulScreenMediator::pick(std::int32_t pos) {
    auto* chooser = uiManager.ChangeUI<ChooseScreen>();
    if (!chooser || !userData) return;
    // Names the formation as the screen the picker was opened from.
    chooser->previousScreen = DoubtfulScreen::NAME;
    // The choice comes while the picker shows, after this mediator has left: the handler is
    // bound to the formation screen, the move goes through the command.
    DoubtfulScreen* formation = &view();
    UIManager* ui = &uiManager;
    auto* moves = injector_.tryGetInstance<PickerMoveSignal>();
    const Uint64 account = userData->accountID;
    auto heroes = offered(*userData);
    // The picker is filled in its init function, where it gets the position, the heroes on offer
    // and the handler for the choice.
    chooser->setInitFunction(formation->life().bind(
        [chooser, formation, ui, moves, account, pos, heroes] {
            chooser->pos = pos;
            chooser->setHeroCollection(heroes, ChooseScreen::heroRenderer);
            // Added for one choice, so a single opening of the picker sends at most one move.
            chooser->changePosSignal
                ->addOnce(formation->life().bind(
                    [formation, ui, moves, account](std::int32_t p, std::int32_t slot) {
                        // Without a registered PickerMoveSignal the choice sends nothing.
                        if (moves)
                            moves->dispatch(PickerMove::of<MoveReply>(
                                Move::SNew(account, p, slot),
                                formation->life().bind([formation, ui](const MoveReply&, RequestHelper&) { moved(*formation, *ui); },
                                                       "the picker's move")));
                    },
                    "the picker's choice"))
                .release();
        },
        "the picker's set-up"));
}

void DoubtfulScreenMediator::showHero(std::int32_t pos) {
    // The scroll is handed over as the init function instead of being called here, so it runs as
    // part of that screen's own set-up.
    if (auto* heroes = uiManager.ChangeUI<HerosScreen>()) heroes->setInitFunction([heroes, pos] { heroes->scrollToPos(pos); });
}

}  // namespace game
