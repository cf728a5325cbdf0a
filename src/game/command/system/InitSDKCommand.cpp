#include "game/command/system/InitSDKCommand.h"

#include "game/shell/Config.h"
#include "game/shell/Mobile.h"
#include "runtime/log/Log.h"
#include "runtime/storage/KeyValueStore.h"

namespace game {

void InitSDKCommand::execute(rt::Stage&, const std::function<void()>& initCallBack) {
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
    // No channel SDK exists on this system: the ready callback never comes, as on any
    // system the platform tables do not name.
    rt::log("start", "channel SDK \"" + Config::usePlatformName() + "\" is not available in this build; waiting", 5);
}

}  // namespace game
