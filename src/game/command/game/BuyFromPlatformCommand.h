#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/command/network/NetworkCommand.h"
#include "game/share/ChannelSettings.h"
#include "runtime/context/Command.h"
#include "runtime/signal/Connection.h"

namespace rt {
class GameAnalytics;
}

namespace game {

class ChannelSdks;
class Recharge;
class RequestUi;
class UserData;
struct GatewayClienAndGamePay_Game2ClienGetPayOrderID;
struct GatewayClienAndGamePay_Game2ClienCheckPayInfo;
struct ProductStoreEvent;

// Carries one recharge from the chosen row to the server's confirmation: an order id
// (43_1/43_2), the store SDK's payment for it, then the server's check (43_3/43_4). The
// App Store edition sells the rows as store products and has each receipt checked
// (43_8/43_9). Each run lives on while it waits for a reply or a store result.
class BuyFromPlatformCommand : public rt::Command, public NetworkCommand {
public:
    static constexpr const char* kClosedText = "充值暂未开放。";
    static constexpr const char* kNoStoreText = "充值失败。productStore 未初始化!";
    static constexpr const char* kDetailsFailedText = "商品获取失败!";
    static constexpr const char* kFailedText = "购买失败";
    static constexpr const char* kDoneText = "购买成功";
    // A system without a store (the desktop): the order is made, paying is for the phone.
    static constexpr const char* kDesktopText = "电脑版不能付款，请在手机上充值。";
    static constexpr const char* kFinishedLine = ">>>>>>>>>>>>>>>>>>>>>>.......结束交易成功! : ";

    explicit BuyFromPlatformCommand(rt::Injector& injector);
    void execute(const Recharge* recharge, const std::function<void()>& callBack, bool isInit);

    // The extras text handed to four stores: account id, channel id and row id joined by `sep`.
    static std::string extras(const std::string& accountId, std::int32_t channelId, std::int32_t rowId, char sep);

private:
    void startStore();
    void onStoreEvent(const ProductStoreEvent& e);
    void getPayOrderID(const GatewayClienAndGamePay_Game2ClienGetPayOrderID& reply);
    void androidPay();
    void iosPay();
    // The payment check after a store's success.
    void pay();
    void onPayRight(const GatewayClienAndGamePay_Game2ClienCheckPayInfo& reply);
    void failed();
    // One store result is all a run takes: its listener goes once it has acted.
    template <class Sig, class Fn>
    void listenOnce(Sig& signal, Fn fn);
    std::string productName() const;
    std::int32_t channelId() const;

    rt::Injector& in_;
    ChannelSdks& sdks_;
    UserData& userData_;
    RequestUi& toasts_;
    ChannelSettings settings_;
    std::string platform_;
    const Recharge* recharge_ = nullptr;
    std::function<void()> callBack_;
    std::string orderId_;
    bool payWhenOrdered_ = false;
    std::vector<std::unique_ptr<rt::Connection>> results_;
    rt::Connection store_;
};

}  // namespace game
