#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/shell/KelStarup.h"
#include "game/shell/StartupEnvironment.h"
#include "runtime/context/Lifetime.h"
#include "runtime/signal/Connection.h"

namespace game {

class Loading;

// The game module's entry, on the native stage. Built: chooses the asset root from
// "MoveAsset" and starts reading the font file. Added to the stage: starts the console,
// keeps the screen awake, starts the engine with Game and shows the loading bar.
class GameMain : public KelStarup {
public:
    static constexpr const char* kFontFile = "bin-assets/font.kiro";

    explicit GameMain(StartupEnvironment env);
    ~GameMain() override;

    Loading* loading() const { return loading_.get(); }

    // Makes the console the log sink as the client runs it, writing out each loop turn.
    // A build without the developer console keeps no traffic lines below failures.
    static void startConsole(rt::Console& console, rt::Loop& loop);

private:
    void onAdded();
    void fontLoaded(const std::vector<std::uint8_t>& bytes, const std::string& source);

    StartupEnvironment env_;
    // This client's Config values; its context keeps them once it exists.
    std::shared_ptr<ConfigState> state_;
    std::shared_ptr<Loading> loading_;
    rt::ConnectionBag connections_;
    rt::Lifetime life_{"GameMain"};
};

}  // namespace game
