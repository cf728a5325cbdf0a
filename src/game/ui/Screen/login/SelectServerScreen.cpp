/*
 * Shows the server choice as two pages over one piece of state, chosen_. setCollection stores both
 * lists and the preselected server, pressServerButton fills the list page from them, selectRow
 * replaces chosen_ and returns to the server page, and pressOk raises selectSignal with it. The OK
 * button then stays disabled until a caller enables it again through setOkEnabled. Layout parts
 * are looked up once in initialize and may be null, so the methods check them before use.
 */
#include "game/ui/Screen/login/SelectServerScreen.h"

#include <any>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/KiroSprite.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"

namespace game {

namespace {

// Puts a server's texts into the holder's "t_name", "t_State1" and "t_State2".
void showServer(KiroSprite& holder, const ServerInfo& server) {
    const auto shown = SelectServerScreen::shownFor(server);
    if (auto* name = holder.find<rt::TextField>("t_name")) name->setText(shown.name);
    if (auto* s1 = holder.find("t_State1")) s1->setVisible(shown.state1Visible);
    if (auto* s2 = holder.find("t_State2")) s2->setVisible(shown.state2Visible);
}

// A list shows these servers, no row selected.
void fill(FendraList* list, const std::vector<ServerInfo>& servers) {
    if (!list) return;
    // Each server is copied into a std::any of exactly ServerInfo; the any_casts in rowsOf,
    // selectRow and the row drawer give null for another type.
    list->setDataProvider(std::make_shared<rt::ListCollection>(std::vector<std::any>(servers.begin(), servers.end())));
    list->setSelectedIndex(-1);
}

// Reads back what the list holds, not all_ or played_, so a later setCollection shows here after
// the next pressServerButton.
std::vector<ServerInfo> rowsOf(const FendraList* list) {
    std::vector<ServerInfo> out;
    // The conditional yields a vector of its own that lives as long as the loop, which keeps the
    // any_cast pointers valid.
    for (const auto& item : list ? list->dataProvider()->items() : std::vector<std::any>{})
        if (const auto* s = std::any_cast<ServerInfo>(&item)) out.push_back(*s);
    return out;
}

}  // namespace

SelectServerScreen::SelectServerScreen() : BaseScreen(NAME, kAssetGroup) {
    selectSignal = creatSignal<const ServerInfo&>();
}

SelectServerScreen::Shown SelectServerScreen::shownFor(const ServerInfo& server) {
    const int s = server.dwPlayerLoginState;
    // The mediator's arrange adds 3 to the newest server's state, so 0 to 2 become 3 to 5: a
    // newest server of state 1 arrives as 4 and shows "t_State2", while another server of state 1
    // shows "t_State1".
    const bool newest = s == 3 || s == 4 || s == 5;
    return Shown{server.serverName, !newest, newest};
}

void SelectServerScreen::initialize() {
    BaseScreen::initialize();
    buildLayout(kLayout, "spr_SelectServerScreen");
    pages_ = find<FendraScreenNavigator>("screen");
    okButton = find<FendraButton>("screen/server/Btn_ok");
    serverIcon_ = find<KiroSprite>("screen/server/Btn_server/icon");
    list_ = find<FendraList>("screen/serverlist/list");
    lgList_ = find<FendraList>("screen/serverlist/lg_list");
    // No server is known yet, so the mark is hidden; showServer sets it once there is one.
    if (serverIcon_)
        if (auto* s1 = serverIcon_->find("t_State1")) s1->setVisible(false);
    onTap(find<FendraButton>("screen/server/Btn_server"), [this] { pressServerButton(); });
    onTap(okButton, [this] { pressOk(); });
    for (FendraList* l : {list_, lgList_}) {
        if (!l) continue;
        // The row's icon symbol carries the server's texts; the row has no label of its own.
        l->drawRowsWith(
            [this](const std::any& data, const std::string& iconSymbol) -> rt::DisplayObjectPtr {
                const auto* s = std::any_cast<ServerInfo>(&data);
                if (!s || iconSymbol.empty()) return nullptr;
                auto icon = layoutSprite(kLayout, iconSymbol);
                showServer(*icon, *s);
                return icon;
            },
            FendraList::RowTap::Row);
        // One handler serves both lists; comparing l with lgList_ tells selectRow which provider
        // the index belongs to.
        listeners() += l->onChange().add([this, l] { selectRow(l == lgList_, l->selectedIndex()); });
    }
    showPage(kServerPage);
}

void SelectServerScreen::showPage(const std::string& page) {
    if (pages_) pages_->showScreen(page);
}

void SelectServerScreen::setCollection(std::vector<ServerInfo> all, std::vector<ServerInfo> played,
                                       std::optional<ServerInfo> preselected) {
    all_ = std::move(all);
    played_ = std::move(played);
    chosen_ = std::move(preselected);
    // Without a preselected server the button keeps its former texts, and pressOk does nothing
    // until a row is chosen.
    if (serverIcon_ && chosen_) showServer(*serverIcon_, *chosen_);
}

void SelectServerScreen::pressServerButton() {
    showPage(kListPage);
    fill(list_, all_);
    fill(lgList_, played_);
}

void SelectServerScreen::selectRow(bool played, int index) {
    FendraList* l = played ? lgList_ : list_;
    const auto* server = l ? std::any_cast<ServerInfo>(&l->dataProvider()->getItemAt(index)) : nullptr;
    if (!server) return;  // no selection, or no such row
    // Copied out of the provider, so the choice outlasts a refill of the lists.
    chosen_ = *server;
    if (serverIcon_) showServer(*serverIcon_, *chosen_);
    showPage(kServerPage);
    // Both lists lose their selection, so the same row can be chosen again.
    for (FendraList* each : {list_, lgList_})
        if (each) each->setSelectedIndex(-1);
}

void SelectServerScreen::pressOk() {
    if (!okEnabled() || !chosen_) return;
    // Listeners get a reference to this copy, which stays valid even if one of them replaces
    // chosen_ through setCollection.
    const ServerInfo server = *chosen_;
    // Disabled before the dispatch, so a listener that fails at once and enables the button again
    // has the last word.
    setOkEnabled(false);
    selectSignal->dispatch(server);
}

void SelectServerScreen::setOkEnabled(bool enabled) {
    if (okButton) okButton->setEnabled(enabled);
}

std::string SelectServerScreen::page() const { return pages_ ? pages_->activeScreenID() : std::string(); }

bool SelectServerScreen::okEnabled() const { return okButton && okButton->isEnabled(); }

SelectServerScreen::Shown SelectServerScreen::serverButton() const {
    Shown shown;
    // Without an icon the defaults come back: an empty name with state1Visible true.
    if (!serverIcon_) return shown;
    if (auto* name = serverIcon_->find<rt::TextField>("t_name")) shown.name = name->text();
    if (auto* s1 = serverIcon_->find("t_State1")) shown.state1Visible = s1->visible();
    if (auto* s2 = serverIcon_->find("t_State2")) shown.state2Visible = s2->visible();
    return shown;
}

std::vector<ServerInfo> SelectServerScreen::list() const { return rowsOf(list_); }
std::vector<ServerInfo> SelectServerScreen::lgList() const { return rowsOf(lgList_); }

}  // namespace game
