#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/NativeExtension.h"
#include "runtime/signal/Connection.h"

namespace game {

// The Kuaiyong store SDK's delegate (iOS). The SDK's callbacks come as status reports of
// its extension, the callback's name as the code and its first argument as the level;
// they are turned into the functions the login and the recharge hand in.
class KY_sdk {
public:
    static constexpr const char* kExtensionId = "sdk.kuaiyong";

    explicit KY_sdk(rt::NativeExtensions& extensions);

    void initSdk();
    void login(std::function<void(const std::string& token)> onLogin, std::function<void()> onLogout,
               std::function<void(const std::string& token)> onQuickLogin);
    void logOut();
    void pay(const std::string& dealseq, const std::string& fee, const std::string& game, const std::string& gamesvr,
             const std::string& subject, const std::string& md5Key, const std::string& userid,
             std::function<void(const std::string& state)> payResult);
    void KuaiyongsetUp();

    // The delegate interface, in its order.
    void loginCallBack(const std::string& tokenKey);
    void quickLogCallBack(const std::string& tokenKey);
    void gameLoginCallback(const std::string&, const std::string&) {}
    void logOutCallBack(const std::string& guid);
    void cancelUpdateCallBack() {}
    void gameLoginSuc() {}
    void closePayCallback() {}
    void UPPayPluginResult(const std::string& state);
    void backCheckDel(const std::vector<std::string>&) {}
    void callBackForgetGamePwd() {}

private:
    void call(const std::string& name, rt::NativeArgs args = {});
    void onStatus(const std::string& code, const std::string& level);

    std::shared_ptr<rt::ExtensionContext> context_;
    rt::Connection status_;
    std::function<void(const std::string&)> loginCb_;
    std::function<void()> logoutCb_;
    std::function<void(const std::string&)> quickLoginCb_;
    std::function<void(const std::string&)> payResultCb_;
};

}  // namespace game
