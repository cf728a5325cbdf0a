#pragma once
#include <string>

namespace game {

// What the request helper shows while a request waits, and its toasts. The screen manager
// implements it; tests observe it.
class RequestUi {
public:
    using Handle = int;
    virtual ~RequestUi() = default;
    // An invisible 1 by 1 point quad shown as a modal pop-up with the default overlay, so
    // no touch reaches the screens below.
    virtual Handle showBlocker() = 0;
    virtual void removeBlocker(Handle blocker) = 0;
    // A modal message ("modalmessage").
    virtual Handle showModalMessage(const std::string& text) = 0;
    virtual void moveOutModalMessage(Handle message) = 0;
    // A toast of the given kind ("basemessage").
    virtual void showMessage(const std::string& text, const std::string& kind) = 0;
};

// Counts the modal requests whose wait has not ended (the player state keeps it; it never
// goes below 0).
class NetMessageCounter {
public:
    virtual ~NetMessageCounter() = default;
    virtual void raise() = 0;
    virtual void lower() = 0;
};

}  // namespace game
