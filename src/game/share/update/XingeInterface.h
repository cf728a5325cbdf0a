#pragma once
#include <string>

#include "game/share/update/UpdateNames.h"
#include "game/share/vrx/BaseInterface.h"

namespace game::updatevrx {

// Push service of the update bridge: every operation is a numbered "vrx_pushService".
class XingeInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;
    // Without an account the native side gets the operation number alone.
    void registerPush(const std::string& account = {}) {
        if (account.empty())
            service({1});
        else
            service({2, account});
    }
    void unregisterPush() { service({3}); }
    void setTag(const std::string& tag) { service({4, tag}); }
    void deleteTag(const std::string& tag) { service({5, tag}); }
    void enableDebug(bool debug) { service({6, debug}); }
    void setAccessId(const std::string& appID) { service({7, appID}); }
    void setAccessKey(const std::string& appKey) { service({8, appKey}); }
    void onActivityStarted(const std::string& key) { service({9, key}); }
    void onActivityStoped() { service({10}); }
    void getToken() { service({11}); }

private:
    void service(rt::NativeArgs args) { call(VRX_PUSHSERVICE, std::move(args)); }
};

}  // namespace game::updatevrx
