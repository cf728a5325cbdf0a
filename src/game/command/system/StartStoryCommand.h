#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/context/Command.h"

namespace rt {
class Injector;
}

namespace game {

class StartStorySignal;
class StoryDialogue;

// StartStorySignal: a story dialogue (StoryDialogue) over the client's shared objects, or
// "Del" to take the showing one away. Stays alive while its dialogue shows.
class StartStoryCommand : public rt::Command {
public:
    explicit StartStoryCommand(rt::Injector& injector);
    ~StartStoryCommand() override;
    void execute(const std::string& kind, std::int32_t id);
    // The console's "story n": plays the dialogue whose first line is n (a tester's way
    // to see a scene without playing up to it).
    static void registerConsole(StartStorySignal& signal);

private:
    rt::Injector& in_;
    std::unique_ptr<StoryDialogue> dialogue_;
};

}  // namespace game
