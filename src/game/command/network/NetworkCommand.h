#pragma once
#include "game/network/impl/RequestHelper.h"

namespace game {

// Base of every command that talks to the server: a request helper, so its requests are
// the typed call (`request<Reply>(Session::Gateway, msg, Wait::Modal, handler)`) and the
// specified forms over it. Its listeners go with the command.
class NetworkCommand : public RequestHelper {
public:
    explicit NetworkCommand(RequestContext ctx, std::string name = "a command")
        : RequestHelper(std::move(ctx), std::move(name)) {}
};

}  // namespace game
