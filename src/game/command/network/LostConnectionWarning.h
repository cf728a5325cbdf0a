#pragma once

namespace rt {
class Injector;
}

namespace game {

// The one warning of a lost connection: when both connections go (or one goes twice)
// the player sees one dialog, not a stack of them. Its button goes back to login when any
// loss it stands for asked so.
class LostConnectionWarning {
public:
    explicit LostConnectionWarning(rt::Injector& injector);

    // Shows "警告" with `text` unless a warning is up; `resets`: its button resets to login
    // (through ResetToLoginSignal), also when the one up was shown without.
    void show(const char* text, bool resets);
    bool up() const { return up_; }

private:
    rt::Injector& in_;
    bool up_ = false;
    bool resets_ = false;
};

}  // namespace game
