#pragma once
#include <functional>
#include <utility>

#include "game/network/impl/RequestHelper.h"
#include "runtime/signal/Signal.h"

namespace game {

// One move a picker's handler asks for: how to send it with a request helper, and what
// to run when its reply comes. PickerMoveCommand sends it on its own behalf, so the reply
// reaches the handler although the screen that opened the picker has long left.
struct PickerMove {
    using Start = std::function<void(RequestHelper& helper, std::function<void()> done)>;
    Start start;

    // `msg` to the gateway with the modal wait; `onReply` gets Reply and the helper that
    // sent it (its result-code check). A time-out or a lost connection ends the wait and the
    // listener with it, so a late reply runs nothing.
    template <class Reply>
    static PickerMove of(GNetPacketPtr msg, std::function<void(const Reply&, RequestHelper&)> onReply) {
        return PickerMove{[msg = std::move(msg), onReply = std::move(onReply)](RequestHelper& helper,
                                                                              std::function<void()> done) {
            helper.request<Reply>(
                Session::Gateway, msg, Wait::Modal,
                [onReply, done, &helper](const Reply& reply) {
                    if (onReply) onReply(reply, helper);
                    done();
                },
                [done](Failure) { done(); });
        }};
    }
};

class PickerMoveSignal : public rt::Signal<const PickerMove&> {
public:
    static constexpr const char* kName = "PickerMoveSignal";
};

}  // namespace game
