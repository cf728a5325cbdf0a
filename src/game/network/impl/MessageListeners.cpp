#include "game/network/impl/MessageListeners.h"

namespace game {

bool MessageListeners::add(const std::string& key, const MessageListener& listener, bool once) {
    if (!listener) return false;
    auto& slot = table_[key];
    if (!slot) slot = std::make_unique<Entry>();
    auto& e = *slot;
    std::erase_if(e.members, [](const auto& m) { return !m.second.connected(); });
    for (const auto& m : e.members)
        if (m.first == listener.get()) return false;
    auto fn = [listener](const GNetPacket& msg) { (*listener)(msg); };
    e.members.emplace_back(listener.get(), once ? e.signal.addOnce(fn) : e.signal.add(fn));
    return true;
}

void MessageListeners::remove(const std::string& key, const MessageListener& listener) {
    auto it = table_.find(key);
    if (it == table_.end() || !listener) return;
    std::erase_if(it->second->members, [&](const auto& m) { return m.first == listener.get(); });
}

bool MessageListeners::dispatch(const GNetPacket& msg) {
    auto it = table_.find(msg.PacketKey());
    if (it == table_.end()) return false;
    it->second->signal.dispatch(msg);
    return true;
}

std::size_t MessageListeners::count(const std::string& key) const {
    auto it = table_.find(key);
    return it == table_.end() ? 0 : it->second->signal.numListeners();
}

}  // namespace game
