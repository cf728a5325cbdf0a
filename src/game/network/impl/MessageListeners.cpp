/*
 * Maps each message key to a signal plus a member list that remembers which listener object owns
 * which connection. The signal does the calling, while the list finds duplicates and lets a
 * listener be removed by identity. Dispatch also settles the note noteLeft may have stored for the
 * key.
 */
#include "game/network/impl/MessageListeners.h"

namespace game {

bool MessageListeners::add(const std::string& key, const MessageListener& listener, bool once) {
    if (!listener) return false;
    auto& slot = table_[key];
    if (!slot) slot = std::make_unique<Entry>();
    auto& e = *slot;
    // A once listener that has run leaves a dead connection behind; clearing it first lets the
    // same listener be added again.
    std::erase_if(e.members, [](const auto& m) { return !m.second.connected(); });
    for (const auto& m : e.members)
        if (m.first == listener.get()) return false;
    // Captures the shared pointer, so the signal's copy keeps the listener alive while members
    // holds just its raw address.
    auto fn = [listener](const GNetPacket& msg) { (*listener)(msg); };
    e.members.emplace_back(listener.get(), once ? e.signal.addOnce(fn) : e.signal.add(fn));
    return true;
}

bool MessageListeners::remove(const std::string& key, const MessageListener& listener) {
    auto it = table_.find(key);
    if (it == table_.end() || !listener) return false;
    bool was = false;
    std::erase_if(it->second->members, [&](const auto& m) {
        if (m.first != listener.get()) return false;
        was = was || m.second.connected();
        return true;
    });
    return was;
}

void MessageListeners::noteLeft(const std::string& key, const std::string& owner, std::string_view why) {
    // Left while its own message is being handled: that message has come.
    if (dispatching_ && *dispatching_ == key) return;
    left_[key] = owner + " " + std::string(why);
}

bool MessageListeners::dispatch(const GNetPacket& msg) {
    const std::string& key = msg.PacketKey();  // each class's own, lives for the run
    auto it = table_.find(key);
    if (it == table_.end()) return false;
    Entry& e = *it->second;
    if (auto left = left_.find(key); left != left_.end()) {
        if (e.signal.numListeners() == 0)
            rt::log("network", key + " came after " + left->second + ": dropped", 5);
        left_.erase(left);
    }
    // A listener may dispatch another message; the outer key is put back afterwards so noteLeft
    // still recognises it.
    const std::string* outer = dispatching_;
    dispatching_ = &key;
    e.signal.dispatch(msg);
    dispatching_ = outer;
    return true;
}

std::size_t MessageListeners::count(const std::string& key) const {
    auto it = table_.find(key);
    return it == table_.end() ? 0 : it->second->signal.numListeners();
}

}  // namespace game
