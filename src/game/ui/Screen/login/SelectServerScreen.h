#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/network/packets/classes/ServerInfo.h"
#include "game/ui/base/BaseScreen.h"
#include "runtime/signal/Signal.h"

namespace rt {
class DisplayObject;
}

namespace game {

class FendraButton;
class FendraList;
class FendraScreenNavigator;
class KiroLibrary;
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
    // Puts a server's texts into the holder's "t_name", "t_State1" and "t_State2".
    static void showServer(rt::DisplayObject& holder, const ServerInfo& server);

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

    const std::string& page() const { return page_; }
    const std::optional<ServerInfo>& chosen() const { return chosen_; }
    // The button's texts; no name while nothing is chosen.
    Shown serverButton() const { return chosen_ ? shownFor(*chosen_) : Shown{}; }
    const std::vector<ServerInfo>& list() const { return list_; }
    const std::vector<ServerInfo>& lgList() const { return lgList_; }
    bool okEnabled() const { return okEnabled_; }

protected:
    void initialize() override;

private:
    void showPage(const std::string& page);
    void showChosen();
    void fillLists();

    std::shared_ptr<KiroSprite> spr_;
    KiroLibrary* library_ = nullptr;
    FendraScreenNavigator* navigator_ = nullptr;
    FendraButton* serverButton_ = nullptr;
    FendraList* listView_ = nullptr;
    FendraList* lgListView_ = nullptr;
    bool filling_ = false;

    std::string page_ = kServerPage;
    std::vector<ServerInfo> all_, played_;   // as last handed over
    std::vector<ServerInfo> list_, lgList_;  // what the two lists show
    std::optional<ServerInfo> chosen_;
    bool okEnabled_ = true;
};

}  // namespace game
