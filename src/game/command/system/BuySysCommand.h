#pragma once
#include <cstdint>
#include <string>

#include "game/command/network/NetworkCommand.h"
#include "game/command/system/BuySysSignal.h"
#include "runtime/context/Command.h"

namespace rt {
class Injector;
}

namespace game {

class UIManager;
class UserData;
class SAvatarInfoToClient;

// The purchase of extra attempts behind BuySysSignal: a priced kind shows its offer, tests
// the diamonds again at "确定" against the count held then, sends its request and reports
// "购买成功！"; the other kinds offer the way to the shop's recharge tab. A priced purchase
// keeps the command alive until its dialog is answered and its reply handled.
class BuySysCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kBoughtText = "购买成功！";

    explicit BuySysCommand(rt::Injector& injector);
    void execute(const std::string& kind, const BuySysSignal::Info& info);

    // The priced kinds: their dialog, price step, purchase counter and request.
    struct Priced;

private:
    void offer(const Priced& p);
    void confirm(const Priced& p);
    void bought(const Priced& p, std::int32_t result);
    // The dialogs that lead to the recharge tab; `no` (when set) is the "noDouble" claim.
    void rechargeDialog(const std::string& head, const std::string& text, const char* yesLabel = "充值",
                        std::function<void()> claim = {});
    void bossUsedUp();
    template <class Reply>
    void send(const Priced& p, GNetPacketPtr msg);
    std::int32_t count(const Priced& p) const;
    std::int32_t vipLevel() const;

    rt::Injector& in_;
    UserData& userData_;
    UIManager* ui_ = nullptr;
};

}  // namespace game
