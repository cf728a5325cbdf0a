// An account server that misbehaves on the server page: it floods the server list, or
// hands out a gateway no one answers at. The client stays usable and its log bounded.
#include <filesystem>
#include <string>
#include <vector>

#include "RealClient.h"
#include "devserver/ServerInfos.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "game/ui/Screen/login/SelectServerScreenMediator.h"

using namespace game;
using Login = AccountClientAndAccountLogin_Client2AccountLogin;
using LoginReply = AccountClientAndAccountLogin_Account2ClientLogin;
using ListRequest = AccountClientAndAccountLogin_Client2AccountServerList;
using ListPart = AccountClientAndAccountLogin_Account2ClientServerListInfo;
using ListEnd = AccountClientAndAccountLogin_Account2ClientServerList;
using Select = AccountClientAndAccountLogin_Client2AccountSelectServer;
using SelectReply = AccountClientAndAccountLogin_Account2ClientSelectServer;
namespace fs = std::filesystem;

namespace {

class HostileAccountServer : public reliability::RealClient {
protected:
    // The real client logged in, with `parts` list messages of `perPart` servers each on their way.
    void toTheServerPage(int parts, int perPart) {
        account.expect<Login>().reply(LoginReply::SNew(std::int32_t(0), Uint64(0, 5)));
        std::vector<ServerInfo> servers;
        for (int i = 0; i < perPart; ++i) servers.push_back(devserver::makeServerInfo(1, i + 1, "区" + std::to_string(i), 0, i));
        auto part = ListPart::SNew(servers);
        auto& step = account.expect<ListRequest>();
        for (int i = 0; i < parts; ++i) step.reply(part);
        step.reply(ListEnd::SNew(std::int32_t(0)));
        pressLogin();
        ASSERT_TRUE(untilReal([&] {
            loop.advance(10);
            return select() && select()->chosen().has_value();
        }, std::chrono::seconds(60)));
    }
};

TEST_F(HostileAccountServer, AFloodedServerListKeepsTheLogUnderItsCapAndTheListBounded) {
    rt::ConsoleOptions options;
    options.toStderr = false;
    options.rotateBytes = 64 * 1024;
    rt::Console file(storage(), options);
    file.install();
    // 150 parts of 1000 servers: some 5.5 MB from the server, 150 times the list's cap.
    toTheServerPage(150, 1000);
    auto* page = select();
    page->pressServerButton();
    EXPECT_EQ(page->list().size(), SelectServerScreenMediator::kMaxServers);
    std::uintmax_t logBytes = 0;
    for (const auto& e : fs::directory_iterator(storage()))
        if (e.path().filename().string().starts_with("console.log")) logBytes += e.file_size();
    EXPECT_LE(logBytes, 2 * options.rotateBytes + 2 * rt::kMaxLogTextBytes);
    // Still answering: the choice goes out.
    account.expect<Select>();
    page->selectRow(false, 0);
    page->pressOk();
    EXPECT_TRUE(until([&] { return account.count<Select>() == 1; }));
    file.uninstall();
}

TEST_F(HostileAccountServer, AGatewayNoOneAnswersAtGivesTheConfirmButtonBackWithTheWarning) {
    testpeer::ScriptedPeer gone(peerNet, "closed gateway");
    const std::uint16_t port = gone.port();
    gone.stopListening();
    toTheServerPage(1, 3);
    account.expect<Select>().reply(SelectReply::SNew(std::int32_t(0), Uint64(1, 1), std::string("127.0.0.1"), std::int32_t(port)));
    select()->pressOk();
    EXPECT_FALSE(select()->okEnabled());
    ASSERT_TRUE(untilReal([&] {
        loop.advance(10);
        return !prompts().empty();
    }));
    EXPECT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0]->headField()->text(), "警告");
    EXPECT_EQ(prompts()[0]->containField()->text(), "当前无法连接到服务器。");
    EXPECT_TRUE(select()->okEnabled());
    // The player tries again: the choice goes out once more.
    prompts()[0]->yesBtn()->onTriggered().dispatch();
    account.expect<Select>();
    select()->pressOk();
    EXPECT_TRUE(until([&] { return account.count<Select>() == 2; }));
}

}  // namespace
