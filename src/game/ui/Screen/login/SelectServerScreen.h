#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/network/packets/classes/ServerInfo.h"
#include "runtime/display/Sprite.h"
#include "runtime/signal/Signal.h"

namespace game {

// The server choice: page "server" shows the chosen server on "Btn_server" and "Btn_ok";
// page "serverlist" shows every server in "list" and the servers the account played on
// in "lg_list". It only shows and raises selectSignal(chosen server) on "Btn_ok".
// The layout ("spr_SelectServerScreen") draws this state; until the layout controls
// exist, the state is what the screen holds.
class SelectServerScreen : public rt::Sprite {
public:
    static constexpr const char* kAssetGroup = "LoginScreen";
    static constexpr const char* kServerPage = "server";
    static constexpr const char* kListPage = "serverlist";

    // What a server shows, on the server button and in every row: its name, and the
    // newest-server mark "t_State2" (states 3 to 5) or else "t_State1".
    struct Shown {
        std::string name;
        bool state1Visible = true;
        bool state2Visible = false;
    };
    static Shown shownFor(const ServerInfo& server);

    rt::Signal<const ServerInfo&> selectSignal;

    // The preselected server becomes the chosen one; the lists wait for the list page.
    void setCollection(std::vector<ServerInfo> all, std::vector<ServerInfo> played, std::optional<ServerInfo> preselected);

    // "Btn_server": the list page with both lists, no row selected.
    void pressServerButton();
    // A row chosen in "list" (played false) or "lg_list" (played true); below 0 is the
    // change to no selection, which is ignored.
    void selectRow(bool played, int index);
    // "Btn_ok": with a chosen server, raises selectSignal and disables itself.
    void pressOk();
    void setOkEnabled(bool enabled) { okEnabled_ = enabled; }

    const std::string& page() const { return page_; }
    const std::optional<ServerInfo>& chosen() const { return chosen_; }
    // The button's texts; no name while nothing is chosen.
    Shown serverButton() const { return chosen_ ? shownFor(*chosen_) : Shown{}; }
    const std::vector<ServerInfo>& list() const { return list_; }
    const std::vector<ServerInfo>& lgList() const { return lgList_; }
    bool okEnabled() const { return okEnabled_; }

private:
    std::string page_ = kServerPage;
    std::vector<ServerInfo> all_, played_;  // as last handed over
    std::vector<ServerInfo> list_, lgList_;  // what the two lists show
    std::optional<ServerInfo> chosen_;
    bool okEnabled_ = true;
};

}  // namespace game
