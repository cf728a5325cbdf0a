#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/loop/Loop.h"
#include "runtime/platform/PhoneServices.h"

namespace rt {

// The stand-ins of the phone facilities on a system that has none (the desktop, tests).
// They record every call in order and answer as scripted; every report they make comes on
// a later loop turn, as a real native side's does.
class RecordingExtensions : public NativeExtensions {
public:
    struct Call {
        std::string extension;
        std::string name;
        NativeArgs args;
        // `name(args)` in the form of describeArgs.
        std::string text() const { return name + "(" + describeArgs(args) + ")"; }
    };
    // What a scripted call does: answer at once with a text, and report later.
    struct Reply {
        std::optional<std::string> answer;
        std::vector<std::pair<std::string, std::string>> reports;
    };

    explicit RecordingExtensions(Loop& loop) : loop_(loop) {}

    std::shared_ptr<ExtensionContext> create(const std::string& extensionId, const std::string& contextType) override;

    // The extension is missing: `create` gives null for it.
    void makeMissing(const std::string& extensionId) { missing_.push_back(extensionId); }
    // Every later call of `name` on the extension does what `reply` says.
    void onCall(const std::string& extensionId, const std::string& name, Reply reply);
    // A status report of the extension's contexts, on a later turn.
    void report(const std::string& extensionId, const std::string& code, const std::string& level);

    const std::vector<Call>& calls() const { return calls_; }
    // The calls made on one extension, each as Call::text().
    std::vector<std::string> callTexts(const std::string& extensionId) const;
    // The context types the extension was created with, in order.
    std::vector<std::string> created(const std::string& extensionId) const;
    void clearCalls() { calls_.clear(); }
    // Sees each call as it is made (tests that check what came before it).
    std::function<void(const Call&)> observer;

private:
    class Context;
    Loop& loop_;
    std::vector<std::string> missing_;
    std::map<std::string, std::map<std::string, Reply>> scripts_;
    std::vector<std::pair<std::string, std::string>> created_;
    std::vector<std::pair<std::string, std::weak_ptr<Context>>> contexts_;
    std::vector<Call> calls_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class RecordingDevice : public DeviceServices {
public:
    explicit RecordingDevice(Loop& loop) : loop_(loop) {}
    bool connected() const override { return online; }
    void restart() override { calls.push_back("restart"); }
    // Recorded at once; `onExit` runs on a later turn, after the handler that asked.
    void exit() override;
    void keepAwake(bool on) override { calls.push_back(on ? "keepAwake true" : "keepAwake false"); }

    bool online = true;
    std::vector<std::string> calls;
    std::function<void()> onExit;

private:
    Loop& loop_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class RecordingAlerts : public NativeAlerts {
public:
    struct Alert {
        std::string message, title;
        std::vector<std::string> buttons;
        std::function<void(const std::string&)> onClose;
    };
    explicit RecordingAlerts(Loop& loop) : loop_(loop) {}
    void show(const std::string& message, const std::string& title, const std::vector<std::string>& buttons,
              std::function<void(const std::string&)> onClose) override;
    void showProgress(const std::string& title, const std::string& message) override {
        progress = title + ": " + message;
        changed.dispatch();
    }
    void setProgress(double done, double total) override {
        progressValue = total > 0 ? done / total : 0;
        changed.dispatch();
    }
    void hideProgress() override {
        progress.reset();
        changed.dispatch();
    }

    // Closes the oldest open alert with that index ("" dismisses it), on a later turn.
    bool close(const std::string& index);

    std::vector<Alert> open;
    std::vector<std::string> shown;  // "title: message" of every alert shown
    std::optional<std::string> progress;
    double progressValue = 0;
    // An alert or the progress dialog came, went or moved on (for a view drawing them).
    Signal<> changed;

private:
    Loop& loop_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The three stand-ins together with an identity, as one set of phone services.
class RecordingPhone {
public:
    RecordingPhone(Loop& loop, SystemIdentity identity)
        : extensions(loop), device(loop), alerts(loop), services{std::move(identity), extensions, device, alerts} {}
    RecordingExtensions extensions;
    RecordingDevice device;
    RecordingAlerts alerts;
    PhoneServices services;
};

}  // namespace rt
