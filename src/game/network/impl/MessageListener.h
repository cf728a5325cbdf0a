#pragma once
#include <functional>
#include <memory>

#include "game/network/impl/GNetPacket.h"
#include "runtime/log/Log.h"

namespace game {

// A listener of a message key. Its identity is the object: the same listener added twice
// to a key is there once, and removing it takes it off wherever it was added.
using MessageListenerFn = std::function<void(const GNetPacket&)>;
using MessageListener = std::shared_ptr<const MessageListenerFn>;

inline MessageListener makeListener(MessageListenerFn fn) { return std::make_shared<const MessageListenerFn>(std::move(fn)); }

// A listener of one message class. A message of another class under its key is logged and
// ignored rather than misread.
template <class T>
MessageListener makeListener(std::function<void(const T&)> fn) {
    return makeListener(MessageListenerFn([fn = std::move(fn)](const GNetPacket& m) {
        if (auto* t = dynamic_cast<const T*>(&m))
            fn(*t);
        else
            rt::log("Wrong", "listener of " + T::SClassName() + " got " + m.ClassName(), 10);
    }));
}

}  // namespace game
