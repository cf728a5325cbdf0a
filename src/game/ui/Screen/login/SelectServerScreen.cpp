#include "game/ui/Screen/login/SelectServerScreen.h"

#include <any>
#include <functional>

#include "game/components/FendraButton.h"
#include "game/components/FendraList.h"
#include "game/components/FendraScreenNavigator.h"
#include "game/components/KiroLibrary.h"
#include "game/components/KiroSprite.h"
#include "game/manager/GameAssetManager.h"
#include "runtime/controls/ListCollection.h"
#include "runtime/display/TextField.h"
#include "runtime/log/Log.h"

namespace game {

namespace {

// The first display object of that name at or below `root`.
rt::DisplayObject* findNamed(rt::DisplayObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(&root);
    if (!box) return nullptr;
    for (const auto& c : box->children())
        if (auto* found = findNamed(*c, name)) return found;
    return nullptr;
}

std::shared_ptr<rt::ListCollection> collectionOf(const std::vector<ServerInfo>& servers) {
    std::vector<std::any> items(servers.begin(), servers.end());
    return std::make_shared<rt::ListCollection>(std::move(items));
}

}  // namespace

SelectServerScreen::SelectServerScreen() : BaseScreen(NAME, kAssetGroup) {
    selectSignal = creatSignal<const ServerInfo&>();
}

SelectServerScreen::Shown SelectServerScreen::shownFor(const ServerInfo& server) {
    const int s = server.dwPlayerLoginState;
    const bool newest = s == 3 || s == 4 || s == 5;
    return Shown{server.serverName, !newest, newest};
}

void SelectServerScreen::showServer(rt::DisplayObject& holder, const ServerInfo& server) {
    const Shown shown = shownFor(server);
    if (auto* name = dynamic_cast<rt::TextField*>(findNamed(holder, "t_name"))) name->setText(shown.name);
    if (auto* s1 = findNamed(holder, "t_State1")) s1->setVisible(shown.state1Visible);
    if (auto* s2 = findNamed(holder, "t_State2")) s2->setVisible(shown.state2Visible);
}

void SelectServerScreen::initialize() {
    BaseScreen::initialize();
    GameAssetManager* assets = localAsset ? localAsset : assetManager;
    library_ = assets ? assets->getKiro(kLayout) : nullptr;
    if (library_) spr_ = library_->buildSprite("spr_SelectServerScreen");
    if (!spr_) {
        rt::log("Wrong", "SelectServerScreen: layout \"login\" or its symbol spr_SelectServerScreen is missing",
                rt::kWrongPriority);
        return;
    }
    addContainChild(spr_);
    navigator_ = spr_->getScreenNavigator("screen");
    KiroSprite* serverPage = nullptr;
    KiroSprite* listPage = nullptr;
    if (navigator_) {
        serverPage = dynamic_cast<KiroSprite*>(navigator_->getScreen(kServerPage));
        listPage = dynamic_cast<KiroSprite*>(navigator_->getScreen(kListPage));
    }
    if (serverPage) {
        okButton = serverPage->getButton("Btn_ok");
        serverButton_ = serverPage->getButton("Btn_server");
    }
    if (listPage) {
        listView_ = listPage->getList("list");
        lgListView_ = listPage->getList("lg_list");
    }
    if (serverButton_) {
        if (auto* s1 = findNamed(*serverButton_, "t_State1")) s1->setVisible(false);
        listeners() += serverButton_->onTriggered().add([this] { pressServerButton(); });
    }
    if (okButton) listeners() += okButton->onTriggered().add([this] { pressOk(); });
    for (FendraList* l : {listView_, lgListView_}) {
        if (!l) continue;
        const bool played = l == lgListView_;
        KiroLibrary* library = library_;
        // The row's icon symbol carries the server's texts; the row has no label of its own.
        l->labelFactory = [](const std::any&) { return std::string(); };
        l->iconFactory = [library](const std::any& data, const std::string& iconSymbol) -> rt::DisplayObjectPtr {
            const auto* s = std::any_cast<ServerInfo>(&data);
            auto icon = (library && s && !iconSymbol.empty()) ? library->buildSprite(iconSymbol) : nullptr;
            if (icon) showServer(*icon, *s);
            return icon;
        };
        l->resetItemRendererFactory();
        listeners() += l->onChange().add([this, l, played] {
            if (!filling_) selectRow(played, l->selectedIndex());
        });
    }
    showPage(page_);
    showChosen();
    fillLists();
    setOkEnabled(okEnabled_);
}

void SelectServerScreen::showPage(const std::string& page) {
    page_ = page;
    if (navigator_) navigator_->showScreen(page);
}

void SelectServerScreen::showChosen() {
    if (serverButton_ && chosen_) showServer(*serverButton_, *chosen_);
}

void SelectServerScreen::fillLists() {
    filling_ = true;
    if (listView_) {
        listView_->setDataProvider(collectionOf(list_));
        listView_->setSelectedIndex(-1);
    }
    if (lgListView_) {
        lgListView_->setDataProvider(collectionOf(lgList_));
        lgListView_->setSelectedIndex(-1);
    }
    filling_ = false;
}

void SelectServerScreen::setCollection(std::vector<ServerInfo> all, std::vector<ServerInfo> played,
                                       std::optional<ServerInfo> preselected) {
    all_ = std::move(all);
    played_ = std::move(played);
    chosen_ = std::move(preselected);
    showChosen();
}

void SelectServerScreen::pressServerButton() {
    showPage(kListPage);
    list_ = all_;
    lgList_ = played_;
    fillLists();
}

void SelectServerScreen::selectRow(bool played, int index) {
    const auto& rows = played ? lgList_ : list_;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    chosen_ = rows[static_cast<std::size_t>(index)];
    showChosen();
    showPage(kServerPage);
    // Both lists lose their selection, so the same row can be chosen again.
    filling_ = true;
    if (listView_) listView_->setSelectedIndex(-1);
    if (lgListView_) lgListView_->setSelectedIndex(-1);
    filling_ = false;
}

void SelectServerScreen::pressOk() {
    if (!okEnabled_ || !chosen_) return;
    const ServerInfo server = *chosen_;
    setOkEnabled(false);
    selectSignal->dispatch(server);
}

void SelectServerScreen::setOkEnabled(bool enabled) {
    okEnabled_ = enabled;
    if (okButton) okButton->setEnabled(enabled);
}

}  // namespace game
