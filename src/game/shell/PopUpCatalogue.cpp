/*
 * Keeps the pop-ups in two forms built from the same classes. kit() gives the screen manager
 * functions that make dialogs and messages by key and that drive the drop list and the information
 * pop-up. rows() gives a list in which each entry can show its own pop-up on a manager passed to
 * it. Both read kDialogs, so a dialog added there appears in each; a message kind has to be added
 * to kit() and to rows() separately.
 */
#include "game/shell/PopUpCatalogue.h"

#include "game/manager/UIManager.h"
#include "game/ui/Dialog/FastFightDialog.h"
#include "game/ui/Dialog/PromptDialog.h"
#include "game/ui/Dialog/TextIntDialog.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "game/ui/Message/ListMessage.h"
#include "game/ui/Message/ModalMessage.h"
#include "game/ui/PopScreen/ContrastHeroScreen.h"
#include "game/ui/PopScreen/DropItemScreen.h"
#include "game/ui/PopScreen/GreatWaterWayCardScreen.h"
#include "game/ui/PopScreen/GreatWaterWayGuWuScreen.h"
#include "game/ui/PopScreen/HardSelectScreen.h"
#include "game/ui/PopScreen/InformationScreen.h"
#include "game/ui/PopScreen/SteingSmeltingScreen.h"
#include "game/ui/PopScreen/LevelUpScreen.h"
#include "game/ui/PopScreen/LoadingScreen.h"
#include "game/ui/PopScreen/PlayerInfoScreen.h"
#include "game/ui/PopScreen/RecordUpScreen.h"
#include "runtime/controls/Button.h"

namespace game {

namespace {

// Gives each dialog class a plain function of one common type, so that its address can stand in a
// table.
template <class D>
std::shared_ptr<BaseDialog> make(GameAssetManager* assets) {
    return std::make_shared<D>(assets);
}

struct DialogRow {
    const char* key;
    std::shared_ptr<BaseDialog> (*make)(GameAssetManager*);
};

// Searched from the top by kit() and walked in this order by rows(), which puts the dialogs first.
const DialogRow kDialogs[] = {
    {UIManager::YNDIALOG, &make<YesOrNoDialog>},
    {UIManager::PDIALOG, &make<PromptDialog>},
    {UIManager::TEXTINTDIALOG, &make<TextIntDialog>},
    {UIManager::FASTFIGHTDIALOG, &make<FastFightDialog>},
};

// Makes the row of one pop-up screen. New asks for a fresh instance at each show, unlike the
// Cached requests in kit(). The pointer handed back does not own the screen.
template <class T>
PopUpCatalogue::Row popScreen() {
    return {T::NAME, PopUpCatalogue::Kind::PopScreen,
            [](UIManager& ui) -> BaseUI* { return ui.ShowPopScreen<T>(PopUpInstance::New, PopUpMode::Modal).get(); }};
}

// The lambda keeps the pointer, not a copy of the text, so kind must outlive the row. The
// UIManager constants passed by rows() do.
PopUpCatalogue::Row message(const char* kind) {
    return {kind, PopUpCatalogue::Kind::Message, [kind](UIManager& ui) -> BaseUI* {
                // A toast waits in its queue and comes up as the newest pop-up.
                BaseUI* shown = ui.ShowMessage("提示", kind);
                // ShowMessage may give null for a message that is queued. The newest pop-up is
                // then taken instead, and the result is still null if there is none or it is not a
                // BaseUI.
                if (!shown && !ui.popUps().allPop().empty())
                    shown = dynamic_cast<BaseUI*>(ui.popUps().allPop().back().get());
                return shown;
            }};
}

}  // namespace

PopUpKit PopUpCatalogue::kit() {
    return PopUpKit{
        .dialog = [](const std::string& key, GameAssetManager* assets) -> std::shared_ptr<BaseUI> {
            // Compares the text of the keys, since the std::string is on the left; an unknown key
            // gives null.
            for (const auto& d : kDialogs)
                if (key == d.key) return d.make(assets);
            return nullptr;
        },
        .message = [](const std::string& kind, const std::string& text,
                      GameAssetManager* assets) -> std::shared_ptr<BaseUI> {
            std::shared_ptr<BaseMessage> m;
            // The modal and the stay message share one class here. Another kind leaves m null, so
            // no text is set and null goes back to the caller.
            if (kind == UIManager::BASEMESSAGE) m = std::make_shared<BaseMessage>(assets);
            else if (kind == UIManager::MODALMESSAGE || kind == UIManager::STAYMESSAGE)
                m = std::make_shared<ModalMessage>(assets);
            if (m) m->containText(text);
            return m;
        },
        .relabel =
            [](BaseUI& dialog, const DialogLabels& labels) {
                // Dialogs of other types are left alone. An empty label keeps the text the button
                // already has, so a caller can change just one of the two.
                auto* d = dynamic_cast<BaseDialog*>(&dialog);
                if (!d) return;
                if (d->yesBtn() && !labels.yes.empty()) d->yesBtn()->setLabel(labels.yes);
                if (d->noBtn() && !labels.no.empty()) d->noBtn()->setLabel(labels.no);
            },
        .moveOut =
            [](BaseUI& message) {
                // Only a ModalMessage is moved out; for a plain BaseMessage this does nothing.
                if (auto* m = dynamic_cast<ModalMessage*>(&message)) m->MoveOut();
            },
        .listLine = [](rt::DisplayObjectPtr content) -> std::shared_ptr<rt::Sprite> {
            return std::make_shared<ListMessage>(std::move(content));
        },
        .showDrop =
            [](UIManager& ui, const Item* item, std::int32_t count) {
                // The pointer outlives the pop-up being closed, so being non-null is not enough:
                // the screen must also still be up. An open list is reused and just gets the new
                // item and count.
                if (!ui.dropItemScreen || !ui.popUps().isPopUp(ui.dropItemScreen.get()))
                    ui.dropItemScreen = ui.ShowPopScreen<DropItemScreen>(PopUpInstance::Cached, PopUpMode::Modal);
                ui.dropItemScreen->setCollection(item, count);
            },
        .closeDrop =
            [](UIManager& ui) {
                // Closes but keeps the pointer, which is why showDrop asks whether the screen is
                // still a pop-up.
                if (ui.dropItemScreen) ui.dropItemScreen->close();
            },
        .showTip =
            [](UIManager& ui, const TipEntry& e) {
                auto p = ui.ShowPopScreen<InformationScreen>(PopUpInstance::Cached, PopUpMode::Modal);
                // The first one set wins, in the order hero, equip, treasure. An entry with none
                // of them goes to setItem, whatever e.item holds. The fates flag counts only
                // together with a hero.
                if (e.hero) {
                    p->setHero(e.hero);
                    if (e.fates) p->changeScreen("Screen_qy");
                } else if (e.equip)
                    p->setEquip(e.equip);
                else if (e.treasure)
                    p->setTreasure(e.treasure);
                else
                    p->setItem(e.item);
            },
    };
}

const std::vector<PopUpCatalogue::Row>& PopUpCatalogue::rows() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order is 4 dialogs, 3 messages, then 12 pop-up screens.
    static const std::vector<Row> table = [] {
        std::vector<Row> t;
        for (const auto& d : kDialogs) {
            const std::string key = d.key;
            // The row owns a copy of its key. The cast gives null when ShowDialog returns nothing
            // or something that is not a BaseUI.
            t.push_back({key, Kind::Dialog, [key](UIManager& ui) { return dynamic_cast<BaseUI*>(ui.ShowDialog(key)); }});
        }
        for (const char* kind : {UIManager::BASEMESSAGE, UIManager::MODALMESSAGE, UIManager::STAYMESSAGE})
            t.push_back(message(kind));
        t.push_back(popScreen<LevelUpScreen>());
        t.push_back(popScreen<DropItemScreen>());
        t.push_back(popScreen<LoadingScreen>());
        t.push_back(popScreen<RecordUpScreen>());
        t.push_back(popScreen<InformationScreen>());
        t.push_back(popScreen<PlayerInfoScreen>());
        t.push_back(popScreen<VipScreen>());
        t.push_back(popScreen<ContrastHeroScreen>());
        t.push_back(popScreen<SteingSmeltingScreen>());
        t.push_back(popScreen<GreatWaterWayCardScreen>());
        t.push_back(popScreen<GreatWaterWayGuWuScreen>());
        t.push_back(popScreen<HardSelectScreen>());
        return t;
    }();
    return table;
}

}  // namespace game
