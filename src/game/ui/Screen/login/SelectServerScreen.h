#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/network/packets/classes/ServerInfo.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace game {

class FendraButton;
class FendraList;
class FendraScreenNavigator;
class KiroSprite;

// The server choice ("spr_SelectServerScreen" of the layout library "login"): the
// sub-navigator "screen" with page "server" ("Btn_server" showing the chosen server,
// "Btn_ok") and page "serverlist" (every server in "list", the servers the account played
// on in "lg_list"). It only shows and raises selectSignal(chosen server) on "Btn_ok".
class SelectServerScreen : public BaseScreen {
public:
    static constexpr const char* NAME = "SelectServerScreen";
    static constexpr const char* kAssetGroup = "LoginScreen";
    static constexpr const char* kLayout = "login";
    static constexpr const char* kServerPage = "server";
    static constexpr const char* kListPage = "serverlist";

    SelectServerScreen();

    // What a server shows, on the server button and in every row: its name, and the
    // newest-server mark "t_State2" (states 3 to 5) or else "t_State1".
    struct Shown {
        std::string name;
        bool state1Visible = true;
        bool state2Visible = false;
    };
    static Shown shownFor(const ServerInfo& server);

    std::shared_ptr<rt::Signal<const ServerInfo&>> selectSignal;
    FendraButton* okButton = nullptr;

    // The preselected server becomes the chosen one; the lists wait for the list page.
    void setCollection(std::vector<ServerInfo> all, std::vector<ServerInfo> played, std::optional<ServerInfo> preselected);

    // "Btn_server": the list page with both lists, no row selected.
    void pressServerButton();
    // A row chosen in "list" (played false) or "lg_list" (played true); below 0 is the
    // change to no selection, which is ignored.
    void selectRow(bool played, int index);
    // "Btn_ok": with a chosen server, raises selectSignal and disables itself.
    void pressOk();
    void setOkEnabled(bool enabled);

    // What the screen shows: its page, the server button's texts, the two lists, the button.
    std::string page() const;
    Shown serverButton() const;
    std::vector<ServerInfo> list() const;
    std::vector<ServerInfo> lgList() const;
    bool okEnabled() const;
    const std::optional<ServerInfo>& chosen() const { return chosen_; }

protected:
    void initialize() override;

private:
    void showPage(const std::string& page);

    FendraScreenNavigator* pages_ = nullptr;
    KiroSprite* serverIcon_ = nullptr;  // the server button's icon, holding the texts
    FendraList* list_ = nullptr;
    FendraList* lgList_ = nullptr;
    std::vector<ServerInfo> all_, played_;  // as last handed over
    std::optional<ServerInfo> chosen_;
};

}  // namespace game
