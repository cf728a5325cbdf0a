/*
 * Plays the native side of a phone from memory: calls are recorded, scripted answers are returned
 * at once, and reports and callbacks are posted to the loop. A context hands its calls to the
 * recorder that created it, which keeps the scripts by extension and function name. Posted work
 * thus runs after the caller has finished.
 */
#include "runtime/platform/RecordingPhone.h"

#include <algorithm>

namespace rt {

class RecordingExtensions::Context : public ExtensionContext {
public:
    Context(RecordingExtensions& owner, std::string id) : owner_(owner), alive_(owner.alive_), id_(std::move(id)) {}
    std::optional<std::string> call(const std::string& name, const NativeArgs& args) override {
        if (!*alive_) return std::nullopt;
        owner_.calls_.push_back(Call{id_, name, args});
        if (owner_.observer) owner_.observer(owner_.calls_.back());
        // Looked up only after the observer has run, so a script the observer sets already counts
        // for this call.
        auto ext = owner_.scripts_.find(id_);
        if (ext == owner_.scripts_.end()) return std::nullopt;
        auto it = ext->second.find(name);
        if (it == ext->second.end()) return std::nullopt;
        // Reports go to every living context of the extension, not just to the one called.
        for (const auto& [code, level] : it->second.reports) owner_.report(id_, code, level);
        return it->second.answer;
    }

private:
    RecordingExtensions& owner_;
    std::shared_ptr<bool> alive_;
    std::string id_;
};

std::shared_ptr<ExtensionContext> RecordingExtensions::create(const std::string& extensionId,
                                                              const std::string& contextType) {
    // Checked first, so a refused creation leaves no entry in created_.
    if (std::find(missing_.begin(), missing_.end(), extensionId) != missing_.end()) return nullptr;
    created_.emplace_back(extensionId, contextType);
    auto c = std::make_shared<Context>(*this, extensionId);
    // Held weakly: the caller owns the context, and a dropped one simply gets no more reports.
    contexts_.emplace_back(extensionId, c);
    return c;
}

void RecordingExtensions::onCall(const std::string& extensionId, const std::string& name, Reply reply) {
    // A second script for the same function replaces the first, reports included.
    scripts_[extensionId][name] = std::move(reply);
}

void RecordingExtensions::report(const std::string& extensionId, const std::string& code, const std::string& level) {
    std::vector<std::weak_ptr<Context>> targets;
    // The receivers are fixed now; a context created before the posted turn does not get this
    // report.
    for (const auto& [id, c] : contexts_)
        if (id == extensionId) targets.push_back(c);
    loop_.post([alive = std::weak_ptr<bool>(alive_), targets, code, level] {
        if (alive.expired()) return;
        for (const auto& t : targets)
            if (auto c = t.lock()) c->status.dispatch(code, level);
    });
}

std::vector<std::string> RecordingExtensions::callTexts(const std::string& extensionId) const {
    std::vector<std::string> out;
    for (const auto& c : calls_)
        if (c.extension == extensionId) out.push_back(c.text());
    return out;
}

std::vector<std::string> RecordingExtensions::created(const std::string& extensionId) const {
    std::vector<std::string> out;
    for (const auto& [id, type] : created_)
        if (id == extensionId) out.push_back(type);
    return out;
}

void RecordingDevice::exit() {
    calls.push_back("exit");
    // The weak flag guards `this`: once the device is gone the posted call does nothing. onExit is
    // read when the turn comes, so a handler set in the meantime is the one that runs.
    loop_.post([alive = std::weak_ptr<bool>(alive_), this] {
        if (!alive.expired() && onExit) onExit();
    });
}

void RecordingAlerts::show(const std::string& message, const std::string& title,
                           const std::vector<std::string>& buttons, std::function<void(const std::string&)> onClose) {
    shown.push_back(title + ": " + message);
    open.push_back(Alert{message, title, buttons, std::move(onClose)});
    changed.dispatch();
}

bool RecordingAlerts::close(const std::string& index) {
    if (open.empty()) return false;
    // Taken out before the erase, which destroys the alert holding it.
    auto fn = std::move(open.front().onClose);
    open.erase(open.begin());
    changed.dispatch();
    // The alert has left the list by now; only its callback waits for the later turn, and an empty
    // one is skipped.
    loop_.post([alive = std::weak_ptr<bool>(alive_), fn = std::move(fn), index] {
        if (!alive.expired() && fn) fn(index);
    });
    return true;
}

}  // namespace rt
