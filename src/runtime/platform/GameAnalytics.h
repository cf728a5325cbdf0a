#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// The game-analytics SDK of the phone builds. The desktop client ships none: this stand-in
// records every call as one text line, so a test or the console can see what a phone build
// would have reported. Nothing here leaves the process.
class GameAnalytics {
public:
    // One player account of the SDK.
    class Account {
    public:
        Account(GameAnalytics& owner, std::string id) : owner_(owner), id_(std::move(id)) {}
        const std::string& id() const { return id_; }
        void setLevel(std::int32_t level) { owner_.record("setLevel " + id_ + " " + std::to_string(level)); }
        void setAccountName(const std::string& name) { owner_.record("setAccountName " + id_ + " " + name); }
        void setAccountType(const std::string& type) { owner_.record("setAccountType " + id_ + " " + type); }
        void setGameServer(const std::string& server) { owner_.record("setGameServer " + id_ + " " + server); }

    private:
        GameAnalytics& owner_;
        std::string id_;
    };

    std::shared_ptr<Account> getAccount(const std::string& id) {
        record("getAccount " + id);
        return std::make_shared<Account>(*this, id);
    }
    // A recharge ordered: the order id, the purchase id, the amount and its currency, the
    // virtual currency bought and the payment type.
    void onChargeRequest(const std::string& orderId, const std::string& iapId, double amount,
                         const std::string& currency, double virtualAmount, const std::string& paymentType) {
        record("onChargeRequest " + orderId + " " + iapId + " " + number(amount) + " " + currency + " " +
               number(virtualAmount) + " " + paymentType);
    }
    // An item bought with virtual currency: its name, the quantity and the price.
    void onPurchase(const std::string& item, std::int32_t quantity, double price) {
        record("onPurchase " + item + " " + std::to_string(quantity) + " " + number(price));
    }
    // A recharge the store credited (virtual currency).
    void onChargeSuccess(const std::string& orderId) { record("onChargeSuccess " + orderId); }

    const std::vector<std::string>& calls() const { return calls_; }

private:
    static std::string number(double v) {
        auto t = std::to_string(v);
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    }
    void record(std::string line) { calls_.push_back(std::move(line)); }
    std::vector<std::string> calls_;
};

}  // namespace rt
