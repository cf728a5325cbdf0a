#include "game/ui/Screen/login/SelectServerScreen.h"

namespace game {

SelectServerScreen::Shown SelectServerScreen::shownFor(const ServerInfo& server) {
    const int s = server.dwPlayerLoginState;
    const bool newest = s == 3 || s == 4 || s == 5;
    return Shown{server.serverName, !newest, newest};
}

void SelectServerScreen::setCollection(std::vector<ServerInfo> all, std::vector<ServerInfo> played,
                                       std::optional<ServerInfo> preselected) {
    all_ = std::move(all);
    played_ = std::move(played);
    chosen_ = std::move(preselected);
}

void SelectServerScreen::pressServerButton() {
    page_ = kListPage;
    list_ = all_;
    lgList_ = played_;
}

void SelectServerScreen::selectRow(bool played, int index) {
    const auto& rows = played ? lgList_ : list_;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    chosen_ = rows[static_cast<std::size_t>(index)];
    page_ = kServerPage;
}

void SelectServerScreen::pressOk() {
    if (!okEnabled_ || !chosen_) return;
    const ServerInfo server = *chosen_;
    okEnabled_ = false;
    selectSignal.dispatch(server);
}

}  // namespace game
