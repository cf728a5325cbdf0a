#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "launcher/AssetInstaller.h"
#include "launcher/ModuleFile.h"
#include "launcher/PackArchive.h"
#include "launcher/StorageLock.h"
#include "launcher/UpdateManifest.h"
#include "runtime/crypto/Digest.h"
#include "runtime/signal/Connection.h"

namespace rt {
class Loop;
class KeyValueStore;
class HttpClient;
class NativeAlerts;
class DeviceServices;
class NativeExtensions;
class ExtensionContext;
}  // namespace rt

namespace launcher {

// The launcher's build settings (what it records in "config" and where it looks for updates).
struct LauncherSettings {
    int version = 3;  // the built-in version of the packaged assets
    bool usePlatform = false;
    std::string usePlatformName = "zur";
    std::string channal = "channal_uc";
    std::string apache = "http://127.0.0.1:29100/lunor/client/";  // ends with "/"
    std::string ip = "127.0.0.1";
    std::int64_t port = 29000;
    rt::Ed25519PublicKey updateKey{};
    // The connectivity reading's type name; anything but "WIFI" asks before downloading.
    std::string connectionType = "WIFI";
    // The game module inside the installed tree.
    std::string moduleName = AssetInstaller::kModuleName;
    PackArchive::Limits limits;
    std::size_t maxPackBytes = 256u << 20;
    // A transfer with no byte for this long on the loop's clock (or too few, below the
    // HTTP client's low speed) has failed; a slow one that keeps moving goes on.
    std::int64_t httpTimeoutMs = 15000;
};

// The launcher's steps, each run from the completion of the one before: the version
// decision, the first-run unpack of the packaged "asset.zip" (then exit and restart),
// "update.xml" and its signed manifest, the numbered packs (verified, then installed
// through the staging folder), and at the end the hand-over of the verified module.
// A failure on the way shows an alert with "重试" and "退出" that names its kind; "退出"
// ends with code -1. One launcher at a time works on a storage folder (a lock held until
// it ends, the game's run included); a pack cut short is resumed from its received bytes.
class Launcher {
public:
    // Beside the installed tree, outside what a reinstall removes: the highest manifest
    // version that verified, below which no signed manifest is taken (an old one replayed).
    static constexpr const char* kHighestManifestName = "manifest.highest";
    enum class Failure { Network, Damaged, Disk };

    // What the unsigned "update.xml" offers: its root element's "version" and
    // "fullAssetVersion" (a missing or non-numeric one counts as 0). Nothing is taken from it
    // unless the signed manifest says the same. nullopt when the bytes are not XML.
    struct UpdateOffer {
        int version = 0;
        int fullAssetVersion = 0;
    };
    static std::optional<UpdateOffer> readUpdateXml(std::span<const std::uint8_t> bytes);

    struct Services {
        rt::Loop& loop;
        rt::KeyValueStore& config;
        rt::HttpClient& http;
        rt::NativeAlerts& alerts;
        rt::DeviceServices& device;
        std::filesystem::path application;  // holds the packaged "asset.zip"
        std::filesystem::path storage;      // holds the installed tree
        // Called with the checked module once the installed tree is the manifest's version.
        std::function<void(const ModuleFile& module)> handOver;
        // Where a test stops the launcher as a kill would (true: stop here).
        std::function<bool(const std::string& step)> stopAt;
        // The native-extension seam: push registration goes to the update bridge on it.
        rt::NativeExtensions* extensions = nullptr;
        // The store SDK start (with `usePlatform`); it calls `ready` once the SDK is up.
        std::function<void(std::function<void()> ready)> startSdk;
    };

    // The update bridge of the seam, and its push registration without an account.
    static constexpr const char* kUpdateBridge = "com.dovesk.update.VRXManager";
    static constexpr const char* kUpdateContext = "vrxutilmanager";
    static constexpr const char* kPushService = "vrx_pushService";

    Launcher(Services services, LauncherSettings settings);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    void start();

    // Set once the launcher asked to end: 0 after the first-run unpack (with a restart
    // asked for), -1 after "退出".
    std::optional<int> exitCode() const { return exitCode_; }
    bool handedOver() const { return handedOver_; }
    // The step under way, for logs and tests.
    const std::string& step() const { return step_; }
    int currentVersion() const { return current_; }

private:
    void enter(const std::string& step);
    void showLogoOver();
    void unzipInit();
    void unpackEntries(std::function<void()> done);
    void checkUpdate();
    void readUpdate(const std::vector<std::uint8_t>& updateXml);
    void startUpdate();
    void loadOneAsset();
    void installPack(std::vector<std::uint8_t> bytes);
    void startLoadKiro();
    void moduleRefused(const std::string& why);
    std::unique_ptr<PackArchive> openArchive(std::vector<std::uint8_t> bytes, std::string& error);
    bool lockStorage();
    std::optional<int> highestManifest() const;
    void networkAlert();
    void failure(Failure kind, const std::string& why);
    void quit(int code);
    bool stopped(const std::string& point);
    void fetch(const std::string& name, std::function<void(std::shared_ptr<std::vector<std::uint8_t>>)> done);

    Services s_;
    LauncherSettings settings_;
    AssetInstaller installer_;
    int current_ = 0;
    int newVersion_ = 0;
    int fullVersion_ = 0;
    int oldVision_ = 0;
    std::optional<UpdateManifest> manifest_;
    std::unique_ptr<PackArchive> archive_;
    std::optional<int> exitCode_;
    bool handedOver_ = false;
    bool halted_ = false;
    std::string step_;
    rt::Connection transfer_;
    StorageLock lock_;
    // The bytes of a pack whose transfer broke off, to ask only for the rest next time.
    struct Partial {
        int pack = 0;
        rt::Sha256Digest sha256{};
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
    } partial_;
    std::shared_ptr<rt::ExtensionContext> pushBridge_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace launcher
