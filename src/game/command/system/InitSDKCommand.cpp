#include "game/command/system/InitSDKCommand.h"

#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/share/InitSDK.h"
#include "runtime/context/Injector.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

void InitSDKCommand::execute(rt::Stage& stage, const std::function<void()>& initCallBack) {
    // This runs while the context is being built: the store is the context's.
    const auto* store = injector().getInstance<ConfigState>().store;
    if (!Config::usePlatform(store)) {
        if (initCallBack) initCallBack();
        return;
    }
    // The launcher started the SDK in this process already.
    if (Mobile::isAndroid() && store && store->getBool("initsdk").value_or(false)) {
        if (initCallBack) initCallBack();
        return;
    }
    InitSDK::instance(injector(), stage, Config::usePlatformName(store), initCallBack).initSdk();
}

}  // namespace game
