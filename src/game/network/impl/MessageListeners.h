#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/network/impl/MessageListener.h"
#include "runtime/signal/Signal.h"

namespace game {

// The listener table both sessions share: message key -> one signal carrying the message.
// A key's signal is made on its first listener and never removed.
class MessageListeners {
public:
    // False when the listener is already on the key.
    bool add(const std::string& key, const MessageListener& listener, bool once);
    void remove(const std::string& key, const MessageListener& listener);
    // Runs the key's listeners in the order they were added; false when the key never had one.
    bool dispatch(const GNetPacket& msg);
    std::size_t count(const std::string& key) const;
    bool hasKey(const std::string& key) const { return table_.count(key) != 0; }

private:
    struct Entry {
        rt::Signal<const GNetPacket&> signal;
        std::vector<std::pair<const MessageListenerFn*, rt::Connection>> members;
    };
    std::unordered_map<std::string, std::unique_ptr<Entry>> table_;
};

}  // namespace game
