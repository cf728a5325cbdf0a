// The development server: a local account server and gateway for the desktop client.
//   devserver [--host 127.0.0.1] [--port 29000] [--gateway-port 29001] [--http-port 29100]
//             [--updates DIR] [--heartbeat-ms 10000] [--data DIR | --player FILE] [--tables DIR]
//   devserver --write-config [--host ...] [--port ...]
// Any name and password log in; two servers are listed. With --data (the default: the
// folder "devserver" beside the client's storage) each account keeps its player in DIR,
// and a new account creates a character and chooses a first hero; --player FILE instead
// lets every account in as the player of FILE. --tables names the development tables
// (default: the source tree's). The notice picture is served over HTTP on --http-port, and
// with --updates DIR the update packs of DIR/<channel>/ (made by the updatepack tool) beside it.
// --write-config points the desktop client's "config" store at this server (unless the
// store already names another one) and exits.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/NoticeHttp.h"
#include "devserver/UpdateArea.h"
#include "runtime/console/Console.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "runtime/storage/AppDirectories.h"
#include "runtime/storage/KeyValueStore.h"

namespace {
rt::Loop* runningLoop = nullptr;
void stop(int) {
    if (runningLoop) runningLoop->quit();
}

bool parsePort(const char* text, std::uint16_t& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
    out = static_cast<std::uint16_t>(v);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options options;
    options.accountPort = 29000;
    options.gatewayPort = 29001;
    std::string playerFile;
    std::string dataFolder;
    std::string updatesFolder;
    std::uint16_t httpPort = 29100;
    bool writeConfig = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--write-config") {
            writeConfig = true;
            continue;
        }
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = v != nullptr;
        if (a == "--host" && v)
            options.host = v;
        else if (a == "--port" && v)
            ok = parsePort(v, options.accountPort);
        else if (a == "--gateway-port" && v)
            ok = parsePort(v, options.gatewayPort);
        else if (a == "--heartbeat-ms" && v)
            options.heartbeatMs = std::atoll(v);
        else if (a == "--player" && v)
            playerFile = v;
        else if (a == "--data" && v)
            dataFolder = v;
        else if (a == "--tables" && v)
            options.tablesFolder = v;
        else if (a == "--updates" && v)
            updatesFolder = v;
        else if (a == "--http-port" && v)
            ok = parsePort(v, httpPort);
        else
            ok = false;
        if (!ok) {
            std::cerr << "usage: devserver [--write-config] [--host 127.0.0.1] [--port 29000] [--gateway-port 29001] "
                         "[--http-port 29100] [--updates DIR] [--heartbeat-ms 10000] [--data DIR | --player FILE] [--tables DIR]\n";
            return 2;
        }
        ++i;
    }
    if (writeConfig) {
        const auto dirs = rt::AppDirectories::desktop({});
        rt::KeyValueStore store(dirs.storage, "config");
        // The client's notice address defaults to port 29100 of its server host; another
        // port is written down unless the store already names an address.
        if (httpPort != 29100 && !store.getString("apache"))
            store.set("apache", "http://" + options.host + ":" + std::to_string(httpPort) + devserver::NoticeHttp::kBasePath);
        if (devserver::DevServer::pointConfig(store, options.host, options.accountPort))
            std::cout << "devserver: " << store.file().string() << " points at " << options.host << ":"
                      << options.accountPort << "\n";
        else
            std::cout << "devserver: " << store.file().string() << " names another server; left as it is\n";
        return 0;
    }
    if (!playerFile.empty()) {
        options.playerFile = playerFile;
    } else {
        options.dataFolder = dataFolder.empty()
                                 ? (rt::AppDirectories::desktop({}).storage.parent_path() / "devserver").string()
                                 : dataFolder;
    }
    rt::Console console({});
    console.install();
    rt::SteadyClock clock;
    rt::Loop loop(clock);
    rt::NetContext net(loop);
    try {
        devserver::DevServer server(net, options);
        devserver::NoticeHttp http(options.host, httpPort,
                                   devserver::drawNoticePicture({"欢迎来到开发服！", "· 新角色：取名后选择第一位英雄。",
                                                                 "· 挂机战斗在离线时继续，", "  回来时领取离线战报。",
                                                                 "· 每天可快速战斗十次。", "· 进度保存在开发服的数据目录。"}),
                                   [&](httplib::Server& web) {
                                       if (!updatesFolder.empty()) devserver::installUpdateArea(web, updatesFolder);
                                   });
        // The addresses it took (any free port for 0) are read at once by whoever started it.
        console.flush();
        // Whoever follows the log (a person, a script waiting for a line) sees each line
        // within a quarter second, not when a buffer fills.
        auto logFlush = loop.setInterval(250, [&console] { console.flush(); });
        runningLoop = &loop;
        std::signal(SIGINT, stop);
        std::signal(SIGTERM, stop);
        loop.run();
        runningLoop = nullptr;
    } catch (const std::exception& e) {
        std::cerr << "devserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
