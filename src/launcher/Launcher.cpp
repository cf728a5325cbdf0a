/*
 * Brings the installed assets up to date and then hands the checked game module to the caller.
 * Control moves through callbacks: start takes the lock and posts showLogoOver, which picks
 * unzipInit or checkUpdate. readUpdate verifies the manifest, then loadOneAsset and installPack
 * alternate until current_ reaches newVersion_, and startLoadKiro opens the module. current_ is
 * the working version, while "version" and "MoveAsset" in config carry progress between runs.
 * Failures end in an alert whose retry re-enters the chain.
 */
#include "launcher/Launcher.h"

#include <pugixml.hpp>

#include <charconv>

#include "launcher/UpdateDisplay.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/http/HttpClient.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/NativeExtension.h"
#include "runtime/platform/PhoneServices.h"
#include "runtime/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace launcher {
namespace {

constexpr const char* kTitle = "Vendaril";
constexpr const char* kArchiveName = "asset.zip";
constexpr std::uintmax_t kMaxArchiveBytes = 1ull << 30;

// What the log and the alert call each kind of failure.
struct FailureWords {
    const char* log;
    const char* alert;
};
FailureWords wordsFor(Launcher::Failure kind) {
    switch (kind) {
        case Launcher::Failure::Network: return {"network", "更新失败（网络错误），请重试"};
        case Launcher::Failure::Damaged: return {"damaged update", "更新失败（更新文件已损坏），请重试"};
        case Launcher::Failure::Disk: break;
    }
    return {"disk", "更新失败（磁盘错误），请重试"};
}

int attribute(const pugi::xml_node& node, const char* name) {
    // A missing or non-numeric attribute counts as 0.
    return node.attribute(name).as_int(0);
}

}  // namespace

// installer_ reads s_.storage rather than the moved-from parameter, which relies on s_ being
// declared before installer_.
Launcher::Launcher(Services services, LauncherSettings settings)
    : s_(std::move(services)), settings_(std::move(settings)), installer_(s_.storage) {}

// Posted turns and the SDK callback hold alive_ weakly and do nothing once it has expired with
// this object.
Launcher::~Launcher() { *alive_ = false; }

// Stopping is sticky: after stopAt has answered true once, each later point stops too without
// asking it. With no stopAt, nothing is stopped.
bool Launcher::stopped(const std::string& point) {
    if (!halted_ && s_.stopAt && s_.stopAt(point)) halted_ = true;
    return halted_;
}

void Launcher::enter(const std::string& step) {
    step_ = step;
    rt::log("launcher", step);
}

bool Launcher::lockStorage() {
    std::string error;
    switch (lock_.acquire(s_.storage, error)) {
        case StorageLock::Result::Held: return true;
        case StorageLock::Result::Busy:
            rt::log("launcher", "another launcher holds " + s_.storage.string(), 5);
            // Alerts answer with the button's index as text: here "0" is 退出 and "1" is 重试. The
            // retry runs start from the top, so the caller only has to return on false.
            s_.alerts.show("游戏已在运行中", kTitle, {"退出", "重试"}, [this](const std::string& index) {
                if (index == "0") return quit(-1);
                start();
            });
            return false;
        case StorageLock::Result::Failed: break;
    }
    failure(Failure::Disk, error);
    return false;
}

void Launcher::start() {
    enter("start");
    // Nothing in the storage folder is touched before the lock is held.
    if (!lockStorage()) return;
    s_.device.keepAwake(true);
    if (s_.extensions && (pushBridge_ = s_.extensions->create(kUpdateBridge, kUpdateContext)))
        pushBridge_->call(kPushService, {std::int32_t(1)});
    auto& c = s_.config;
    c.set("initsdk", false);
    c.set("channal", settings_.channal);
    c.set("apache", settings_.apache);
    c.set("ip", settings_.ip);
    c.set("port", settings_.port);
    c.set("usePlatformName", settings_.usePlatformName);
    c.set("usePlatform", settings_.usePlatform);
    // An install cut short leaves its staging folder; a tree swapped in whose version was
    // not yet stored is the installed one.
    auto installed = installer_.recover();
    auto stored = c.getInt("version");
    // With marker 5 and stored 4, a stop fell between commit and storing the version, so 5 is
    // stored and that pack is not fetched again. While "MoveAsset" is false the first unpack is
    // still due, and the marker is not used.
    if (installed && stored && *installed > *stored && c.getBool("MoveAsset").value_or(false))
        c.set("version", std::int64_t(*installed));
    std::weak_ptr<bool> alive = alive_;
    auto go = [this, alive] {
        if (alive.lock()) showLogoOver();
    };
    if (settings_.usePlatform && s_.startSdk) {
        enter("initSdk");
        // Ready may come inside the call; the version decision still runs on a later turn.
        s_.startSdk([this, alive, go] {
            if (alive.lock()) s_.loop.post(go);
        });
    } else {
        s_.loop.post(go);
    }
}

// With a built-in version of 3: stored 2 drops the tree and unpacks again, stored 5 with
// "MoveAsset" true goes on to checkUpdate from 5, and no stored value records 3 and unpacks.
void Launcher::showLogoOver() {
    enter("showLogoOver");
    s_.alerts.showProgress("", "请稍后,正在检测版本信息");
    auto& c = s_.config;
    auto stored = c.getInt("version");
    if (stored && *stored < settings_.version) {
        // Set before the tree is removed, so that a start after an interruption finds "MoveAsset"
        // false and unpacks, instead of looking for packs to put on the old tree.
        c.set("MoveAsset", false);
        c.set("version", std::int64_t(settings_.version));
        std::string error;
        if (!installer_.removeTree(error)) return failure(Failure::Disk, error);
        current_ = settings_.version;
        return unzipInit();
    }
    if (stored) {
        current_ = static_cast<int>(*stored);
    } else {
        c.set("MoveAsset", false);
        c.set("version", std::int64_t(settings_.version));
        current_ = settings_.version;
    }
    if (c.getBool("MoveAsset").value_or(false)) checkUpdate();
    else unzipInit();
}

void Launcher::unzipInit() {
    enter("unzip_init");
    fs::path archive = s_.application / kArchiveName;
    std::error_code ec;
    // Without a packaged archive there is nothing to unpack; current_ 0 makes a positive offered
    // version count as newer.
    if (!fs::is_regular_file(archive, ec)) {
        current_ = 0;
        s_.config.set("MoveAsset", true);
        return checkUpdate();
    }
    std::string error;
    auto bytes = rt::AtomicFile::read(archive, kMaxArchiveBytes, error);
    if (!bytes) return failure(Failure::Disk, error);
    archive_ = openArchive(std::move(*bytes), error);
    if (!archive_) return failure(Failure::Damaged, error);
    if (!installer_.beginStage(true, error)) {
        archive_.reset();
        return failure(Failure::Disk, error);
    }
    s_.alerts.showProgress("", "程序正在为第一次运行做准备（不消耗流量）");
    unpackEntries([this] {
        std::string error;
        // "MoveAsset" becomes true only after commit; a stop between the two just repeats the
        // unpack at the next start.
        if (!installer_.commit(settings_.version, error)) return failure(Failure::Disk, error);
        if (stopped("installed")) return;
        enter("moveAssetCallBack");
        s_.config.set("MoveAsset", true);
        s_.device.restart();
        quit(0);
    });
}

// `done` runs once, after the last entry is out and the module digest is recorded; on an error the
// staging folder is dropped and failure is called instead.
void Launcher::unpackEntries(std::function<void()> done) {
    // One entry a turn, so the dialog moves and only one inflated entry is held.
    std::weak_ptr<bool> alive = alive_;
    s_.loop.post([this, alive, done = std::move(done)]() mutable {
        if (!alive.lock() || stopped("unpack")) return;
        std::string error;
        if (archive_->remaining() > 0 && !archive_->unpackNext(installer_.staging(), error)) {
            // The fault kind is read from the archive before it is released.
            const Failure kind = archive_->diskFault() ? Failure::Disk : Failure::Damaged;
            archive_.reset();
            installer_.abandon();
            return failure(kind, error);
        }
        double total = double(archive_->entryCount());
        // With 200 entries and 150 left the bar stands at 50 of 200.
        s_.alerts.setProgress(total - double(archive_->remaining()), total);
        // Moving `done` on needs the lambda to be mutable. The next entry waits for its own posted
        // turn, so the calls do not nest.
        if (archive_->remaining() > 0) return unpackEntries(std::move(done));
        auto module = archive_->watchedDigest();
        archive_.reset();
        // An archive that yields no digest leaves the record as staged: a copied tree keeps the
        // one linked from the installed tree.
        if (module && !installer_.recordModule(*module, error)) {
            installer_.abandon();
            return failure(Failure::Disk, error);
        }
        done();
    });
}

// Used for the packaged archive and for downloaded packs alike. The watch is set before any entry
// is unpacked, so watchedDigest can be asked for after the last one.
std::unique_ptr<PackArchive> Launcher::openArchive(std::vector<std::uint8_t> bytes, std::string& error) {
    auto archive = PackArchive::open(std::move(bytes), AssetInstaller::kTreeName, settings_.limits, error);
    if (archive) archive->watch(settings_.moduleName);
    return archive;
}

// `done` gets null when the transfer failed, so callers test it before use. The connection is kept
// in transfer_, where the next request replaces it.
void Launcher::fetch(const std::string& name, std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done) {
    std::string url = settings_.apache + settings_.channal + "/" + name;
    rt::HttpClient::Request request{settings_.maxPackBytes, {}, {}};
    transfer_ = s_.http.get(url, std::move(request), [url, done = std::move(done)](const rt::HttpClient::Reply& r) {
        if (!r.ok) rt::log("launcher", "cannot load " + url + ": " + r.error, 5);
        done(r.ok ? r.body : nullptr);
    });
}

void Launcher::checkUpdate() {
    enter("checkUpdate");
    if (stopped("checkUpdate")) return;
    // A missing connection and a failed "update.xml" both use networkAlert, which retries this
    // step alone and leaves current_ as it is.
    if (!s_.device.connected()) return networkAlert();
    fetch("update.xml", [this](std::shared_ptr<std::vector<std::uint8_t>> body) {
        if (!body) return networkAlert();
        readUpdate(*body);
    });
}

std::optional<Launcher::UpdateOffer> Launcher::readUpdateXml(std::span<const std::uint8_t> bytes) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    auto root = doc.document_element();
    return UpdateOffer{attribute(root, "version"), attribute(root, "fullAssetVersion")};
}

void Launcher::readUpdate(const std::vector<std::uint8_t>& updateXml) {
    const auto offer = readUpdateXml(updateXml);
    if (!offer) return failure(Failure::Damaged, "update.xml is not XML");
    const int version = offer->version;
    const int full = offer->fullAssetVersion;
    // Equal counts as up to date: at version 7 an offer of 7 goes straight to loading the module,
    // without a manifest.
    if (version <= current_) return startLoadKiro();
    // "update.xml" is not signed: what it offers must be what the signed manifest says, so
    // an older manifest served again, or a changed "update.xml", installs nothing.
    fetch("manifest.xml", [this, version, full](std::shared_ptr<std::vector<std::uint8_t>> manifest) {
        if (!manifest) return failure(Failure::Network, "manifest not loaded");
        fetch("manifest.sig", [this, version, full, manifest](std::shared_ptr<std::vector<std::uint8_t>> sig) {
            if (!sig) return failure(Failure::Network, "manifest signature not loaded");
            std::string error;
            manifest_ = UpdateManifest::verify(*manifest, *sig, settings_.updateKey, error);
            if (!manifest_) return failure(Failure::Damaged, error);
            if (manifest_->version != version || manifest_->fullAssetVersion != full)
                return failure(Failure::Damaged, "update.xml and the signed manifest disagree");
            // Signed once is signed for ever: after a reinstall from the packaged archive an
            // older manifest would take the tree back to its version.
            const auto highest = highestManifest();
            // With 9 as the highest, 8 is refused, 9 passes so a broken-off update can be retried,
            // and 10 passes and is stored before anything is installed.
            if (highest && manifest_->version < *highest)
                return failure(Failure::Damaged, "manifest version " + std::to_string(manifest_->version) +
                                                     " is below the highest verified, " + std::to_string(*highest));
            if (!highest || manifest_->version > *highest) {
                const std::string text = std::to_string(manifest_->version);
                if (!rt::AtomicFile::write(s_.storage / kHighestManifestName,
                                           {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error))
                    return failure(Failure::Disk, error);
            }
            newVersion_ = version;
            fullVersion_ = full;
            if (full > current_) {
                // Rebuilt from pack `full` on: the old tree goes first, so a stop between
                // the two steps leaves no tree rather than one that the version misnames.
                if (!installer_.removeTree(error)) return failure(Failure::Disk, error);
                if (stopped("cleared")) return;
                // From version 4 with full 6 and version 8, current_ becomes 5, so packs 6, 7 and
                // 8 follow and pack 6 starts from an empty staging folder.
                current_ = full - 1;
                s_.config.set("version", std::int64_t(current_));
                if (stopped("clearUserData")) return;
            }
            startUpdate();
        });
    });
}

void Launcher::startUpdate() {
    enter("startUpdate");
    auto go = [this] {
        // The stored version, except on a first run without a packaged archive, where the
        // packs count from 0 and so does the display.
        oldVision_ = current_;
        loadOneAsset();
    };
    if (settings_.connectionType == "WIFI") return go();
    s_.alerts.show("当前不是WIFI环境，是否继续更新？", kTitle, {"退出", "继续"}, [this, go](const std::string& index) {
        if (index == "0") return quit(-1);
        go();
    });
}

void Launcher::loadOneAsset() {
    enter("loadOneAsset");
    if (stopped("loadOneAsset")) return;
    if (current_ >= newVersion_) {
        s_.config.set("version", std::int64_t(newVersion_));
        return startLoadKiro();
    }
    // Raised before the download; if the pack fails, failure sets it back from the stored version.
    ++current_;
    // From 4 to 7, pack 6 is number k = 2 of n = 3, and the bar starts at 100 of 300.
    const int k = current_ - oldVision_, n = newVersion_ - oldVision_;
    s_.alerts.showProgress("", "正在更新资源");
    s_.alerts.setProgress(100.0 * (k - 1), 100.0 * n);
    const int pack = current_;
    const PackEntry* entry = manifest_ ? manifest_->find(pack) : nullptr;
    if (!entry) return failure(Failure::Damaged, "pack " + std::to_string(pack) + " is not in the manifest");
    // The bytes of this very pack (same number, same digest) received by a broken-off try.
    if (partial_.bytes && (partial_.pack != pack || partial_.sha256 != entry->sha256)) partial_ = {};
    if (partial_.bytes) rt::log("launcher", "resuming pack " + std::to_string(pack) + " from byte " +
                                                std::to_string(partial_.bytes->size()));
    std::string url = settings_.apache + settings_.channal + "/asset_" + std::to_string(pack) + ".zip";
    rt::HttpClient::Request request{settings_.maxPackBytes,
                                    [this, k, n](std::uint64_t loaded, std::uint64_t total) {
                                        s_.alerts.showProgress("", UpdateDisplay::progressText(k, n, loaded, total));
                                        s_.alerts.setProgress(UpdateDisplay::progressValue(k, loaded, total), 100.0 * n);
                                        // The answer is not used here; halted_ stays set, and
                                        // installPack returns at its first check.
                                        stopped("download");
                                    },
                                    partial_.bytes};
    const rt::Sha256Digest sha256 = entry->sha256;
    transfer_ = s_.http.get(url, std::move(request), [this, url, pack, sha256](const rt::HttpClient::Reply& r) {
        // The kept bytes have served this request; new ones are kept only when it breaks off again
        // and returns a partial body.
        partial_ = {};
        if (!r.ok) {
            if (r.partial) partial_ = {pack, sha256, r.partial};
            return failure(Failure::Network, "cannot load " + url + ": " + r.error);
        }
        installPack(std::move(*r.body));
    });
}

void Launcher::installPack(std::vector<std::uint8_t> bytes) {
    std::string error;
    if (stopped("downloaded")) return;
    // The manifest check comes before the bytes are opened as an archive, so a pack that does not
    // match reaches neither the parser nor the staging folder.
    if (!manifest_ || !manifest_->matches(current_, bytes, error)) return failure(Failure::Damaged, error);
    archive_ = openArchive(std::move(bytes), error);
    if (!archive_) return failure(Failure::Damaged, error);
    // Only the full pack starts empty; the others are laid over a linked copy of the installed
    // tree.
    if (!installer_.beginStage(current_ == fullVersion_, error)) {
        archive_.reset();
        return failure(Failure::Disk, error);
    }
    s_.alerts.showProgress("", "程序正在安装请稍后。（不消耗流量）");
    unpackEntries([this] {
        std::string error;
        if (stopped("staged")) return;
        if (!installer_.commit(current_, error)) {
            installer_.abandon();
            return failure(Failure::Disk, error);
        }
        if (stopped("committed")) return;
        enter("installOverCallback");
        // Stored after commit: in the other order a stop between them would leave the number ahead
        // of the tree, and this pack would be skipped.
        s_.config.set("version", std::int64_t(current_));
        loadOneAsset();
    });
}

void Launcher::startLoadKiro() {
    enter("startLoadKiro");
    // Only the module that this launcher unpacked (from the packaged archive or a verified
    // pack) is loaded: its bytes must still be the ones recorded then.
    std::string error;
    // Owned here until handOver returns; the receiver gets only a reference to it.
    std::unique_ptr<ModuleFile> module;
    if (installer_.installedVersion())
        module = ModuleFile::open(installer_.tree() / settings_.moduleName, installer_.moduleDigest(), error);
    else
        error = "no installed tree";
    if (!module) return moduleRefused(error);
    s_.alerts.hideProgress();
    handedOver_ = true;
    if (s_.handOver) s_.handOver(*module);
}

// The general retry would find the version current and open the same module again, so this one
// clears the tree and starts over with unzipInit.
void Launcher::moduleRefused(const std::string& why) {
    rt::log("launcher", "game module refused: " + why, 5);
    // Another attempt rebuilds from the packaged archive, as a newly installed build does.
    s_.alerts.show("游戏文件已损坏，请重试", kTitle, {"退出", "重试"}, [this](const std::string& index) {
        if (index == "0") return quit(-1);
        std::string error;
        if (!installer_.removeTree(error)) return failure(Failure::Disk, error);
        s_.config.set("MoveAsset", false);
        s_.config.set("version", std::int64_t(settings_.version));
        current_ = settings_.version;
        unzipInit();
    });
}

void Launcher::networkAlert() {
    s_.alerts.show("当前无法连接网络，请检查网络连接？", kTitle, {"退出", "重试"}, [this](const std::string& index) {
        if (index == "0") return quit(-1);
        checkUpdate();
    });
}

// The text has to be a number and nothing else: "12" gives 12, but "12" with a line break gives
// nullopt, which readUpdate takes as no earlier manifest.
std::optional<int> Launcher::highestManifest() const {
    std::string error;
    auto bytes = rt::AtomicFile::read(s_.storage / kHighestManifestName, 32, error);
    if (!bytes) return std::nullopt;
    int v = 0;
    const char* text = reinterpret_cast<const char*>(bytes->data());
    auto [p, err] = std::from_chars(text, text + bytes->size(), v);
    if (err != std::errc() || p != text + bytes->size()) return std::nullopt;
    return v;
}

// If pack 6 fails with 5 stored, current_ goes back to 5 and the retry asks for 6 again. While
// "MoveAsset" is false it becomes the built-in version, and the retry unpacks instead.
void Launcher::failure(Failure kind, const std::string& why) {
    const FailureWords words = wordsFor(kind);
    rt::log("launcher", std::string("update failed (") + words.log + "): " + why, 5);
    // The next attempt starts from what is installed.
    current_ = static_cast<int>(s_.config.getInt("version").value_or(0));
    if (!s_.config.getBool("MoveAsset").value_or(false)) current_ = settings_.version;
    s_.alerts.show(words.alert, kTitle, {"退出", "重试"}, [this](const std::string& index) {
        if (index == "0") return quit(-1);
        if (s_.config.getBool("MoveAsset").value_or(false)) checkUpdate();
        else unzipInit();
    });
}

void Launcher::quit(int code) {
    // Set before exit is asked for, so exitCode() already answers during that call.
    exitCode_ = code;
    // Nothing more is done in the storage folder; the restart that may follow takes it.
    lock_.release();
    s_.device.exit();
}

}  // namespace launcher
