/*
 * Runs the launcher on the test's own thread against a real HTTP server on a second thread. A case
 * first fills an UpdateFixture with what is installed, packaged and published, then builds a
 * LauncherRun over it and turns the loop until one of the run's ends is reached. The fixture can
 * serve several runs in turn, which is how a restart is played. Standard packs and expected trees
 * come from the same packFiles, and the seed used to publish also gives the launcher its public
 * key.
 */
#pragma once
// A fresh store, storage folder and application folder per case, with the development
// server's update service on 127.0.0.1 serving packs that the case publishes. Every pack n
// holds "GameMain.so" ("module n"), "pc/common.txt" ("common n") and "pc/v<n>.txt".
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "devserver/UpdateArea.h"
#include "launcher/Launcher.h"
#include "launcher/PackBuilder.h"
#include "runtime/http/HttpClient.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/RecordingPhone.h"
#include "runtime/storage/KeyValueStore.h"
#include "unit/launcher/LauncherFixture.h"

namespace launcher::test {

using Tree = std::map<std::string, std::string>;
constexpr const char* kChannel = "channal_uc";

inline rt::Ed25519Seed testSeed() {
    rt::Ed25519Seed s{};
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::uint8_t>(200 - i);
    return s;
}

// common.txt has the same name in each pack and shows which came last, while v<n>.txt has a name
// of its own and shows which packs were laid down.
inline std::vector<PackBuilder::File> packFiles(int n) {
    return {{"bin-assets/", {}, true},
            file("bin-assets/GameMain.so", "module " + std::to_string(n)),
            file("bin-assets/pc/common.txt", "common " + std::to_string(n)),
            file("bin-assets/pc/v" + std::to_string(n) + ".txt", std::to_string(n))};
}

// The tree that packs `from`..`to` make, one over the other.
inline Tree treeAfter(int from, int to) {
    // Packs 5 to 8 give v5.txt to v8.txt, "common 8" and "module 8", as a later pack overwrites an
    // equal name. substr(11) cuts off "bin-assets/", which is 11 characters long.
    Tree t;
    for (int n = from; n <= to; ++n)
        for (auto& f : packFiles(n))
            if (!f.folder) t[f.name.substr(11)] = std::string(f.bytes.begin(), f.bytes.end());
    t[".assetversion"] = std::to_string(to);
    const std::string& module = t["GameMain.so"];
    t[".moduledigest"] = rt::Digest::toHex(rt::Digest::sha256({reinterpret_cast<const std::uint8_t*>(module.data()), module.size()}));
    return t;
}

// The web side: the update area over a folder, answers that a case puts in front of it
// (a status for a name, a stall, a file sent a chunk per permit the case gives, or one cut
// off after some bytes), and the names and ranges asked for, in order.
class UpdateWeb {
public:
    explicit UpdateWeb(std::filesystem::path folder) : folder_(folder) {
        server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(mutex_);
            asked_.push_back(req.path.substr(req.path.rfind('/') + 1));
            ranges_.push_back(req.get_header_value("Range"));
        });
        // Runs before the update area's own routes: Handled ends the request here, Unhandled lets
        // the area answer it.
        server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            std::string name = req.path.substr(req.path.rfind('/') + 1);
            // A request with a Range goes on to the update area, so a resumed download gets its
            // remainder without pacing or a cut.
            if ((name == pacedName || name == cutName) && req.ranges.empty()) {
                // httplib calls the provider after this handler has returned, so the lambda shares
                // ownership of the bytes.
                auto bytes = std::make_shared<std::string>(readText(folder_ / kChannel / name));
                const bool paced = name == pacedName;
                const std::size_t cut = paced ? bytes->size() : cutAt;
                // The cut happens once; a later request for the name is left to the update area.
                cutName.clear();
                res.set_content_provider(bytes->size(), "application/octet-stream",
                                         [this, bytes, paced, cut](std::size_t offset, std::size_t length,
                                                                   httplib::DataSink& sink) {
                                             // The full size was announced, so the client can tell
                                             // that bytes are missing. With cutAt 1000 and a
                                             // larger file, 1000 bytes go out and the call at
                                             // offset 1000 ends the connection.
                                             if (offset >= cut) return false;  // the connection drops
                                             std::size_t n = std::min(length, cut - offset);
                                             if (paced) {
                                                 std::unique_lock lock(mutex_);
                                                 // Waits for a permit or for the destructor. At 4096
                                                 // bytes a permit, a file of 10000 bytes needs three:
                                                 // 4096, 4096 and 1808.
                                                 released_.wait(lock, [this] { return release_ || permits_ > 0; });
                                                 if (release_) return false;
                                                 --permits_;
                                                 n = std::min(n, chunkBytes);
                                             }
                                             sink.write(bytes->data() + offset, n);
                                             sent_ += n;
                                             return true;
                                         });
                return httplib::Server::HandlerResponse::Handled;
            }
            if (name == stallName) {
                stalled_ = true;
                res.set_chunked_content_provider("application/octet-stream", [this](std::size_t, httplib::DataSink&) {
                    std::unique_lock lock(mutex_);
                    released_.wait(lock, [this] { return release_; });
                    return false;
                });
                return httplib::Server::HandlerResponse::Handled;
            }
            if (name == failName) {
                res.status = failStatus;
                return httplib::Server::HandlerResponse::Handled;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        devserver::installUpdateArea(server_, folder);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs is lost and the join would wait for ever.
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    // Wakes the waiting providers before the server stops: one that still waited would keep its
    // worker busy and the join would not return. Setting release_ under the mutex keeps a provider
    // from missing the wake-up between its test and its wait.
    ~UpdateWeb() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    bool stalled() const { return stalled_; }
    // One more chunk of the paced file may go.
    void allow() {
        {
            std::lock_guard lock(mutex_);
            ++permits_;
        }
        // Wakes all waiters, because a stalled request waits on the same condition and ignores
        // permits; a single wake-up could go to it and be lost.
        released_.notify_all();
    }
    std::size_t sent() const { return sent_; }
    // The Range header of each request, "" where none was sent.
    std::vector<std::string> ranges() {
        std::lock_guard lock(mutex_);
        return ranges_;
    }
    std::vector<std::string> asked() {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    std::vector<std::string> packsAsked() {
        std::vector<std::string> out;
        for (auto& a : asked())
            if (a.starts_with("asset_")) out.push_back(a);
        return out;
    }

    // Each is compared with the last part of the request path, such as "asset_6.zip". Paced and
    // cut are tested first, then stall, then fail.
    std::string stallName, failName, pacedName, cutName;
    int failStatus = 500;
    std::size_t chunkBytes = 4096, cutAt = 0;

private:
    std::filesystem::path folder_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int permits_ = 0;
    std::atomic<std::size_t> sent_{0};
    // Filled in the same step as asked_, so entry i of both belongs to one request.
    std::vector<std::string> ranges_;
    std::atomic<bool> stalled_{false};
    std::vector<std::string> asked_;
};

// Members are destroyed in reverse order, so the server stops before `root`, declared first, goes.
struct UpdateFixture {
    TempFolder root;
    std::filesystem::path app = root.path() / "app", storage = root.path() / "storage",
                          web = root.path() / "web" / kChannel;
    UpdateWeb server{root.path() / "web"};
    LauncherSettings settings;

    UpdateFixture() {
        std::filesystem::create_directories(app);
        std::filesystem::create_directories(storage);
        std::filesystem::create_directories(web);
        settings.apache = "http://127.0.0.1:" + std::to_string(server.port()) + "/lunor/client/";
        settings.updateKey = *rt::Digest::publicKeyOf(testSeed());
    }

    // An empty list means the standard content of packFiles. A failed ASSERT leaves this helper
    // and marks the test as failed, but the test goes on after the call.
    void makePack(int n, std::vector<PackBuilder::File> files = {}) {
        std::string error;
        ASSERT_TRUE(PackBuilder::writeZip(web / ("asset_" + std::to_string(n) + ".zip"),
                                          files.empty() ? packFiles(n) : files, error))
            << error;
    }
    // Call it after makePack. Until then the web folder has no update.xml and the launcher shows
    // the network alert.
    void publish(int full = 0) {
        std::string error;
        ASSERT_TRUE(PackBuilder::publish(web, testSeed(), full, error)) << error;
    }
    void packagedArchive(int n) {
        std::string error;
        ASSERT_TRUE(PackBuilder::writeZip(app / "asset.zip", packFiles(n), error)) << error;
    }
    // A storage folder as a finished earlier run leaves it: tree of packs from..to.
    void installed(int from, int to) {
        for (auto& [name, text] : treeAfter(from, to)) writeText(storage / "bin-assets" / name, text);
        rt::KeyValueStore config(storage, "config");
        config.set("version", std::int64_t(to));
        config.set("MoveAsset", true);
    }
    Tree tree() { return treeOf(storage / "bin-assets"); }
    // Opens a new store for each call, so the answer comes from the storage folder and not from a
    // run's own `config`. It is empty when the key is missing.
    std::optional<std::int64_t> stored(const char* key = "version") {
        return rt::KeyValueStore(storage, "config").getInt(key);
    }
};

// One start of the launcher, run until it hands over, asks to end or shows an alert.
struct LauncherRun {
    enum class End { HandedOver, Exited, Alert, Stopped, Hung };
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::HttpClient http{loop, rt::HttpClient::Options{5000, 1u << 20}};
    rt::RecordingPhone phone{loop, {"Linux", "desk"}};
    rt::KeyValueStore config;
    std::vector<std::int64_t> versionsAtPackLoop;
    std::filesystem::path module;
    bool stoppedFlag = false;
    std::function<bool(const std::string&)> stopAt;
    // The store SDK start with `usePlatform`; it holds the ready callback until a case calls it.
    std::function<void()> sdkReady;
    // Declared last: the services refer to members above, which have to exist before the launcher
    // and outlast it.
    Launcher launcher;

    LauncherRun(UpdateFixture& f, std::function<bool(const std::string&)> stop = {})
        : config(f.storage, "config"),
          stopAt(std::move(stop)),
          launcher(Launcher::Services{loop, config, http, phone.alerts, phone.device, f.app, f.storage,
                                      [this](const ModuleFile& m) { module = m.path(); },
                                      [this](const std::string& step) {
                                          // Noted before stopAt is asked, so the step that stops a
                                          // run is in the list too; -1 means no stored version.
                                          if (step == "loadOneAsset")
                                              versionsAtPackLoop.push_back(config.getInt("version").value_or(-1));
                                          if (stopAt && stopAt(step)) stoppedFlag = true;
                                          return stoppedFlag;
                                      },
                                      &phone.extensions,
                                      [this](std::function<void()> ready) { sdkReady = std::move(ready); }},
                   f.settings) {}

    // `eachTurn` comes after a turn and before the ends are tested. The ends are tested in a fixed
    // order, so a hand-over wins over an alert that is still open. Hung means 20 seconds of real
    // time passed without one.
    End run(const std::function<void()>& eachTurn = {}) {
        launcher.start();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            loop.turn();
            if (eachTurn) eachTurn();
            if (launcher.handedOver()) return End::HandedOver;
            if (launcher.exitCode()) return End::Exited;
            if (!phone.alerts.open.empty()) return End::Alert;
            if (stoppedFlag) return End::Stopped;
        }
        return End::Hung;
    }
    // Closes the open alert with `index` and runs on.
    End press(const std::string& index) {
        // The launcher goes on from where the alert held it: start() is not called again, and the
        // 20 seconds begin anew.
        phone.alerts.close(index);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            loop.turn();
            if (launcher.handedOver()) return End::HandedOver;
            if (launcher.exitCode()) return End::Exited;
            if (!phone.alerts.open.empty()) return End::Alert;
        }
        return End::Hung;
    }
};

}  // namespace launcher::test
