#pragma once
#include <memory>
#include <string>
#include <string_view>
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
    // True when the listener was on the key (a once listener that has run is not).
    bool remove(const std::string& key, const MessageListener& listener);
    // Runs the key's listeners in the order they were added; false when the key never had one.
    bool dispatch(const GNetPacket& msg);
    std::size_t count(const std::string& key) const;
    bool hasKey(const std::string& key) const { return table_.count(key) != 0; }

    // `owner` left (or, as `why` says, gave up) while it still awaited a message of `key`:
    // the next message of the key is dropped with one log line naming the owner when no
    // listener takes it. One note per key; the next message of the key ends it either way.
    void noteLeft(const std::string& key, const std::string& owner, std::string_view why = "had left");

private:
    struct Entry {
        rt::Signal<const GNetPacket&> signal;
        std::vector<std::pair<const MessageListenerFn*, rt::Connection>> members;
    };
    std::unordered_map<std::string, std::unique_ptr<Entry>> table_;
    std::unordered_map<std::string, std::string> left_;
    const std::string* dispatching_ = nullptr;  // the key whose message is being handled
};

}  // namespace game
