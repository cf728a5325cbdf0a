/*
 * Runs a recharge as a chain of waits: execute asks the server for an order id, getPayOrderID
 * hands over to the payment code of the current system, a store success leads to pay, and
 * onPayRight closes the run. The row, the screen callback and the order id stay in members because
 * the later steps run after execute has returned. keepAlive holds the command over the waits, and
 * release ends it. DODAZAVAZ works differently: a long-lived start run listens to the store and
 * has receipts checked, while a purchase run only opens the transaction and ends.
 */
#include "game/command/game/BuyFromPlatformCommand.h"

#include <algorithm>

#include "game/command/network/NetworkRequestContext.h"
#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Recharge.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/RequestUi.h"
#include "game/network/packets/gateway/GatewayClienAndGamePayFamily.h"
#include "game/share/ChannelSdks.h"
#include "game/share/InitSDK.h"
#include "game/share/Qudao.h"
#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/vendor/Nd91AndroidSDK.h"
#include "game/share/vendor/Nd91IosSDK.h"
#include "game/share/vendor/PPSDK.h"
#include "game/share/vendor/ProductStore.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/platform/GameAnalytics.h"

namespace game {

namespace {
using OrderRequest = GatewayClienAndGamePay_Clien2GameGetPayOrderID;
using OrderReply = GatewayClienAndGamePay_Game2ClienGetPayOrderID;
using CheckRequest = GatewayClienAndGamePay_Clien2GameCheckPayInfo;
using CheckReply = GatewayClienAndGamePay_Game2ClienCheckPayInfo;
using ReceiptRequest = GatewayClienAndGamePay_Clien2Game_Check_Receipt;
using ReceiptReply = GatewayClienAndGamePay_Game2Client_Check_Receipt;

}  // namespace

// The channel settings are read once here, so a run keeps the pay host and kuaiyong values it was
// built with.
BuyFromPlatformCommand::BuyFromPlatformCommand(rt::Injector& injector)
    : NetworkCommand(networkRequestContext(injector), "BuyFromPlatformCommand"),
      in_(injector),
      sdks_(injector.getInstance<ChannelSdks>()),
      userData_(injector.getInstance<UserData>()),
      toasts_(injector.getInstance<RequestUi>()),
      settings_(ChannelSettings::read(injector.getInstance<ConfigState>().store)) {}

// Account "1001", channel 7 and row 3 with '-' give "1001-7-3". The stores do not all get the same
// separator, so it is the caller's choice.
std::string BuyFromPlatformCommand::extras(const std::string& accountId, std::int32_t channelId, std::int32_t rowId,
                                           char sep) {
    return accountId + sep + std::to_string(channelId) + sep + std::to_string(rowId);
}

std::int32_t BuyFromPlatformCommand::channelId() const { return Qudao::getID(Config::Channal()); }

// A row with Number 60 gives "60钻石". Needs recharge_, which a start run may lack.
std::string BuyFromPlatformCommand::productName() const { return std::to_string(recharge_->Number()) + "钻石"; }

// fn returns true when the result belonged to this run and false to go on waiting, so unrelated
// events on a shared signal do not use up the listener.
template <class Sig, class Fn>
void BuyFromPlatformCommand::listenOnce(Sig& signal, Fn fn) {
    // Each connection has its own heap object, so the pointer captured below stays valid when
    // results_ grows and moves its elements.
    results_.push_back(std::make_unique<rt::Connection>());
    rt::Connection* c = results_.back().get();
    *c = signal.add([this, c, fn](const auto&... args) {
        // true: the result was this run's, and the listener goes.
        if (fn(args...)) c->disconnect();
    });
}

void BuyFromPlatformCommand::execute(const Recharge* recharge, const std::function<void()>& callBack, bool isInit) {
    platform_ = Config::usePlatformName();
    recharge_ = recharge;
    callBack_ = callBack;
    // Tested before the row, because a start run comes without one. On the other platforms a start
    // run does nothing.
    if (isInit) {
        if (platform_ == InitSDK::DODAZAVAZ) startStore();
        return;
    }
    if (!recharge_) return;
    if (!Qudao::ifCouldPay(Config::Channal())) {
        toasts_.showMessage(kClosedText, "basemessage");
        return;
    }
    // The refusals above return before this point, so they have nothing to release.
    keepAlive();
    // This platform pays before the order id is known, so the store's success and the order reply
    // can come in either order. payWhenOrdered_ remembers a success that came first, and
    // getPayOrderID then starts the check.
    if (platform_ == InitSDK::CCORVANE) {
        listenOnce(sdks_.corvane().events, [this](const CorvaneEvent& e) {
            if (e.type != CorvaneEvent::onPay || e.data != CorvaneEvent::kPaySuccess) return false;
            // A success before the order reply waits for its order id.
            if (orderId_.empty())
                payWhenOrdered_ = true;
            else
                pay();
            return true;
        });
        // Called after the listener is added, so a result reported during the call is heard too.
        sdks_.corvane().pay();
    } else if (platform_ == InitSDK::DODAZAVAZ) {
        // No order id is requested on this path. The outcome arrives as a store event at the start
        // run's onStoreEvent, so this run can end right away.
        if (auto* store = sdks_.productStore())
            store->makePurchaseTransaction(std::string(recharge_->ProductId()), 1);
        else
            toasts_.showMessage(kNoStoreText, "basemessage");
        return release();
    }
    auto msg = OrderRequest::SNew(userData_.accountID, InitSDK::getID(platform_), recharge_->ID(), channelId());
    request<OrderReply>(Session::Gateway, std::move(msg), Wait::Modal, [this](const OrderReply& r) { getPayOrderID(r); });
}

void BuyFromPlatformCommand::startStore() {
    // Stays empty without the asset manager or the Recharge rows; the store is still made and
    // asked.
    std::vector<std::string> ids;
    if (auto* assets = in_.tryGetInstance<GameAssetManager>())
        if (const auto* rows = assets->csvManager().getTargetArr<Recharge>())
            for (const auto& r : *rows) ids.emplace_back(r.ProductId());
    // The old store goes with its listeners and the run that made it; this run listens to the
    // new one for the rest of the app.
    keepAlive();
    store_ = sdks_.makeProductStore().events.add([this](const ProductStoreEvent& e) { onStoreEvent(e); });
    // Added after makeProductStore, so this run hears later replacements and not one signalled
    // while its own store was being made. A later start run thus ends this one.
    connections() += sdks_.productStoreReplaced.add([this] {
        leave();
        release();
    });
    // Each reply names the transaction it accepts, so the replies to several outstanding
    // checks are told apart by that name, in whatever order they come.
    listen<ReceiptReply>([this](const ReceiptReply& r) {
        // A refused receipt leaves its transaction unfinished in the store.
        if (!IsRightResCode(r.dwResult)) return;
        if (auto* s = sdks_.productStore()) s->finishTransaction(r.szTransaction_id);
    });
    // Comes last, when the store and receipt listeners are already in place for the answers.
    sdks_.productStore()->requestProductsInfo(ids);
}

void BuyFromPlatformCommand::onStoreEvent(const ProductStoreEvent& e) {
    using E = ProductStoreEvent;
    // Looked up again for each event instead of being kept, since the store can be replaced during
    // the life of the app.
    auto* store = sdks_.productStore();
    if (!store) return;
    if (e.type == E::PRODUCT_DETAILS_FAIL) {
        toasts_.showMessage(kDetailsFailedText, "basemessage");
    } else if (e.type == E::PURCHASE_SUCCESS || e.type == E::RESTORE_SUCCESS) {
        // A paid transaction is not finished here but only when the server accepts its receipt. An
        // event with two transactions sends two requests, and each accepted reply finishes the one
        // it names.
        for (const auto& t : e.transactions) {
            auto msg = ReceiptRequest::SNew(userData_.accountID, channelId(), std::int32_t(0), t.receipt);
            // The standing reply listener of the start run handles every answer.
            send(Session::Gateway, std::move(msg), ReceiptReply::SPacketKey(), {}, Wait::Modal, Replies::Once);
        }
    } else if (e.type == E::PURCHASE_CANCEL || e.type == E::PURCHASE_FAIL || e.type == E::RESTORE_FAIL) {
        // Nothing was paid, so there is no receipt to check and the transactions are closed at
        // once.
        for (const auto& t : e.transactions) store->finishTransaction(t.identifier);
    } else if (e.type == E::FINISH_SUCCESS || e.type == E::RESTORE_COMPLETE) {
        rt::log("sdk", std::string(kFinishedLine) + e.type);
    }
}

void BuyFromPlatformCommand::getPayOrderID(const OrderReply& reply) {
    // Stored before anything else, because pay and the store calls below read it from the member.
    orderId_ = reply.szOrderID;
    if (payWhenOrdered_) {
        payWhenOrdered_ = false;
        pay();
    }
    rt::log("sdk", "recharge order " + orderId_ + " for the row " + std::to_string(recharge_->ID()));
    // The same platform name can lead to different SDKs on the two systems, as C91 does, so the
    // system is decided first.
    if (Mobile::isAndroid())
        androidPay();
    else if (Mobile::isIOS())
        iosPay();
    else {
        toasts_.showMessage(kDesktopText, "basemessage");
        return release();  // no store on this system: the order is all there is
    }
    if (auto* analytics = in_.tryGetInstance<rt::GameAnalytics>())
        analytics->onChargeRequest(orderId_, std::string(recharge_->Description()), recharge_->Money(), "CNY",
                                   recharge_->Number(), platform_);
}

// Starts the SDK payment that matches platform_. The branches that wait for a result add their
// listener before calling the SDK, and turn its codes into pay, failed or a plain release.
void BuyFromPlatformCommand::androidPay() {
    const auto& r = *recharge_;
    const std::string account = userData_.accountIDString;
    const std::int32_t yuan = r.Money();
    // A row priced 0 is sent as 1 to the two stores that use this value; a price of 6 stays 6.
    const std::int32_t atLeastOne = std::max(yuan, 1);
    auto& vrx = sdks_.vrx();
    // The three multi-store payments report on the shared status event.
    auto vrxResult = [this](const char* success, const char* failure) {
        // Codes other than these two return false, so the listener keeps waiting on the shared
        // event.
        listenOnce(sdks_.vrx().vrx_sysc_event, [this, success, failure](const VRXSyncEvent& e) {
            if (e.code == success) {
                pay();
                return true;
            }
            if (e.code == failure) {
                failed();
                return true;
            }
            return false;
        });
    };
    if (platform_ == InitSDK::Harvell) {
        auto& h = sdks_.harvell();
        listenOnce(h.events, [this, &h](const HarvellExtensionEvent& e) {
            if (e.type != HarvellExtensionEvent::TRANSATIONS_FINISHED) return false;
            // The event carries no outcome itself; it is read from the bridge. No transaction
            // counts as a failure, just like a status other than "0".
            auto t = h.getTransactions();
            if (t && t->status == "0")
                pay();
            else
                failed();
            return true;
        });
        // The amount stands where the bridge names the order id, and the order id where it names the amount.
        h.pay(std::to_string(r.ID()), productName(), std::string(r.Description()), std::to_string(yuan * 100), orderId_,
              account);
    } else if (platform_ == InitSDK::C91) {
        auto& nd = sdks_.nd91();
        // Level "-18004" ends the run without the failure message; the remaining nonzero levels
        // show it.
        listenOnce(nd.reports, [this](const std::string& code, const std::string& level) {
            if (code != "NdUniPayFunction") return false;
            if (level == "0")
                pay();
            else if (level == "-18004")
                release();
            else
                failed();
            return true;
        });
        nd.ndUniPay(orderId_, std::to_string(r.ID()), productName(), yuan, yuan, 1, std::string(r.Description()));
    } else if (platform_ == InitSDK::C360) {
        vrxResult("PAY_VRX_SUCESS", "PAY_VRX_FAIL");
    } else if (platform_ == InitSDK::ZUR) {
        auto& uc = sdks_.uc();
        // Callbacks of another type, and "Pay" codes other than 0 and -2, leave the run waiting.
        listenOnce(uc.callbacks, [this](const UCCallback& c) {
            if (c.type != "Pay") return false;
            if (c.code == -2)
                failed();
            else if (c.code == 0)
                release();  // the store's success ends the run on this side: no check follows
            else
                return false;
            return true;
        });
        // Avatar data may not be there yet; the store then gets an empty name and level "0".
        const auto* avatar = userData_.AvatarInfo.get();
        uc.pay(true, yuan, 0, account, avatar ? avatar->szPlayerName : std::string(),
               avatar ? std::to_string(avatar->dwPlayerLevel) : std::string("0"), extras(account, channelId(), r.ID(), '-'));
    } else if (platform_ == InitSDK::CXIAOMI) {
        vrxResult("PAY_VRX_SUCESS", "PAY_VRX_FAIL");
        const auto* avatar = userData_.AvatarInfo.get();
        const auto* info = userData_.AccountInfo.get();
        vrx.xiaomiSDK->pay(orderId_, extras(account, channelId(), r.ID(), '~'), atLeastOne,
                           info ? std::to_string(info->dwGold) : "0", info ? std::to_string(info->dwVIPLevel) : "0",
                           avatar ? std::to_string(avatar->dwPlayerLevel) : "0", "",
                           avatar ? avatar->szPlayerName : std::string(), account, "");
    } else if (platform_ == InitSDK::COPPO) {
        vrxResult("PAY_OPPO_SUCESS", "PAY_OPPO_FAIL");
        // The amount is in hundredths: a price of 6 goes out as 600, and a price of 0 as 100
        // because of the minimum above.
        vrx.oppoSDK->pay(atLeastOne * 100, extras(account, channelId(), r.ID(), '~'), std::string(r.Description()),
                         "[钻石:]" + std::to_string(r.Number()),
                         "http://" + settings_.payHost + ":10010/Tarnwick/OPPO/Pay/PayCallbackServer.php", 1, orderId_);
    } else if (platform_ == InitSDK::CDANGJOY) {
        vrxResult("PAY_VRX_SUCESS", "PAY_VRX_FAIL");
        // Takes the row's price as it is, without the minimum of 1.
        vrx.downjoySDK->pay(yuan, "钻石", extras(account, channelId(), r.ID(), '~'));
    } else {
        release();
    }
}

// The iOS counterpart of androidPay, with the same rule: a store success goes on to pay, and any
// other result for this payment ends the run.
void BuyFromPlatformCommand::iosPay() {
    const auto& r = *recharge_;
    const std::int32_t yuan = r.Money();
    if (platform_ == InitSDK::C91) {
        auto& nd = sdks_.nd91Ios();
        listenOnce(nd.reports, [this](const std::string& code, const std::string& level) {
            if (code != "kNdCPBuyResultNotification") return false;
            if (level == "0")
                pay();
            else
                failed();
            return true;
        });
        nd.NdUniPay(orderId_, std::to_string(r.ID()), productName(), yuan, yuan, 1, std::string(r.Description()));
    } else if (platform_ == InitSDK::CPP) {
        auto& pp = sdks_.pp();
        // A result other than success ends the run without a message, unlike C91 above, which
        // shows the failure text.
        listenOnce(pp.reports, [this](const std::string& type, const std::string& text) {
            if (type != PPSDK::kPay) return false;
            if (VendorSDK::readsAs(text, 0))
                pay();
            else
                release();
            return true;
        });
        pp.exchangeGoods(yuan, orderId_, productName(), "0", 0);
    } else if (platform_ == InitSDK::CKUAIYONG) {
        // The result comes through the callback passed here, so no listenOnce is needed. The price
        // is sent as text with two decimals: 6 becomes "6.00".
        sdks_.ky().pay(orderId_, std::to_string(yuan) + ".00", settings_.kuaiyongGameId, "", productName(),
                       settings_.kuaiyongMd5Key, "", [this](const std::string& state) {
                           if (state == "0")
                               pay();
                           else
                               release();
                       });
    } else if (platform_ != InitSDK::CCORVANE) {
        // CCORVANE is kept out of this release because its payment began in execute and its
        // listener may still be waiting.
        release();
    }
}

// A store success alone does not complete the recharge; the server is asked about the order first.
// orderId_ must be set by now, which is why an early CCORVANE success is put off.
void BuyFromPlatformCommand::pay() {
    auto msg = CheckRequest::SNew(userData_.accountID, channelId(), orderId_);
    request<CheckReply>(Session::Gateway, std::move(msg), Wait::Modal, [this](const CheckReply& r) { onPayRight(r); });
}

void BuyFromPlatformCommand::onPayRight(const CheckReply& reply) {
    // The done message and the screen refresh depend on the server's yes. The run ends on either
    // answer.
    if (IsRightResCode(reply.dwResult)) {
        toasts_.showMessage(kDoneText, "basemessage");
        if (callBack_) callBack_();
    }
    release();
}

// For a payment the store reported as failed: no check is sent to the server, and the run ends
// after the message.
void BuyFromPlatformCommand::failed() {
    toasts_.showMessage(kFailedText, "basemessage");
    release();
}

}  // namespace game
