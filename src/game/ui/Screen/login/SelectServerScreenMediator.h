#pragma once
#include <optional>
#include <vector>

#include "game/network/packets/classes/ServerInfo.h"
#include "game/ui/Screen/login/SelectServerScreen.h"
#include "game/ui/base/BaseScreenMediatorOf.h"

namespace game {

struct AccountClientAndAccountLogin_Account2ClientSelectServer;

// Asks for the server list (1_9; 1_10 parts, then 1_11), hands the sorted lists and the
// preselected server to the screen, and on confirmation asks for the server's gateway
// (1_12, reply 1_13) and connects the gateway session there. A gateway that cannot be
// reached is said in the warning dialog and the player may confirm again, as after a 1_12
// or gateway login that timed out or lost its connection (the toast says it). The list keeps
// at most kMaxServers servers, however many parts a server sends.
class SelectServerScreenMediator : public BaseScreenMediatorOf<SelectServerScreen> {
public:
    struct Arranged {
        std::vector<ServerInfo> all;
        std::vector<ServerInfo> played;
        std::optional<ServerInfo> preselected;
    };
    // Sorts newest first (stable: equal times keep their order), adds 3 to the newest
    // server's state, and derives both lists and the preselected server: the last server
    // of state 1 or 4, else the newest.
    static Arranged arrange(std::vector<ServerInfo>& servers);
    // Android builds of the "zur" platform list only servers opened after Config.UC_OPENTIMER.
    static bool listed(const ServerInfo& server);

    // More than the page's list can usefully show; a server sending more is not trusted
    // with the client's memory.
    static constexpr std::size_t kMaxServers = 1000;

    using BaseScreenMediatorOf::BaseScreenMediatorOf;

private:
    void subscribe() override;
    void onInit() override;
    void onServerSelected(const ServerInfo& server);
    void onGateway(const AccountClientAndAccountLogin_Account2ClientSelectServer& reply);
    void onGatewayError();

    std::vector<ServerInfo> totleServerList;  // the 1_10 parts of this showing
    bool connectingGateway_ = false;
};

}  // namespace game
