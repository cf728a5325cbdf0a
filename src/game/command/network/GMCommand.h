#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "runtime/context/Command.h"

namespace game {

class UserData;

// The console's "gm" text as game-master requests on the gateway, carrying the gateway
// account id. "CreateItem id count" (33_1), "UpdateAvatar type value [text]" (33_3, text
// "0" when none), "UpdateAccount type value" (33_5); anything else sends nothing. No reply
// is awaited.
class GMCommand : public rt::Command, public NetworkCommand {
public:
    explicit GMCommand(rt::Injector& injector);
    void execute(const std::string& text);
    // An item row's id: 33_1 with count 1.
    void sendItem(std::int32_t itemID);

    // Cut at single blanks: two blanks in a row give an empty word.
    static std::vector<std::string> words(const std::string& text);
    // A word as a number: 0 when it is none, a fraction cut towards 0, kept in 32 bits.
    static std::int32_t number(const std::string& word);

private:
    UserData& userData_;
};

}  // namespace game
