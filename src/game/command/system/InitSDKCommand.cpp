#include "game/command/system/InitSDKCommand.h"

#include "game/share/InitSDK.h"
#include "game/shell/Config.h"
#include "game/shell/Mobile.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

void InitSDKCommand::execute(rt::Stage& stage, const std::function<void()>& initCallBack) {
    if (!Config::usePlatform()) {
        if (initCallBack) initCallBack();
        return;
    }
    // The launcher started the SDK in this process already.
    const auto* store = Config::store();
    if (Mobile::isAndroid() && store && store->getBool("initsdk").value_or(false)) {
        if (initCallBack) initCallBack();
        return;
    }
    InitSDK::instance(injector(), stage, Config::usePlatformName(), initCallBack).initSdk();
}

}  // namespace game
