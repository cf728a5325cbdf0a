#pragma once
#include <memory>
#include <string>

#include "launcher/ModuleFile.h"
#include "runtime/platform/GameModuleHost.h"

namespace launcher {

// The game module loaded into the launcher's process and started on the launcher's
// objects. It is loaded from the checked file itself (never from a name that something
// outside could point elsewhere) and stays loaded until the process ends.
class GameModule {
public:
    static std::unique_ptr<GameModule> load(const ModuleFile& file, const rt::GameModuleHost& host, std::string& error);
    ~GameModule();
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;

private:
    GameModule(rt::GameModuleStop stop, void* game) : stop_(stop), game_(game) {}
    rt::GameModuleStop stop_;
    void* game_;
};

}  // namespace launcher
