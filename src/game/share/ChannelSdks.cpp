/*
 * Hands out the channel SDK objects, building each on its first use and keeping it for later
 * calls, except the product store, which is built anew on each request.
 */
#include "game/share/ChannelSdks.h"

#include "game/share/bridges/CorvaneAPI.h"
#include "game/share/bridges/HarvellExtensionContext.h"
#include "game/share/bridges/KY_sdk.h"
#include "game/share/update/DoveskVRXHelper.h"
#include "game/share/vendor/Nd91AndroidSDK.h"
#include "game/share/vendor/Nd91IosSDK.h"
#include "game/share/vendor/PPSDK.h"
#include "game/share/vendor/ProductStore.h"
#include "game/share/vendor/UCGameSDK.h"
#include "game/share/vrx/DoveskVRXHelper.h"

namespace game {

namespace {
// Arguments matter only on the first call; later calls return the object already in the slot. They
// are taken and passed on as lvalues, so nothing is moved out of the phone services.
template <class T, class... Args>
T& made(std::unique_ptr<T>& slot, Args&... args) {
    if (!slot) slot = std::make_unique<T>(args...);
    return *slot;
}
}  // namespace

ChannelSdks::ChannelSdks(rt::PhoneServices& phone) : phone_(phone) {}
// Defined here because destroying the unique_ptr members needs the complete SDK types included
// above.
ChannelSdks::~ChannelSdks() = default;

DoveskVRXHelper& ChannelSdks::vrx() { return made(vrx_, phone_.extensions); }
updatevrx::DoveskVRXHelper& ChannelSdks::updateVrx() { return made(updateVrx_, phone_.extensions); }
HarvellExtensionContext& ChannelSdks::harvell() { return made(harvell_, phone_.extensions, phone_.identity); }
CorvaneAPI& ChannelSdks::corvane() { return made(corvane_, phone_.extensions); }
KY_sdk& ChannelSdks::ky() { return made(ky_, phone_.extensions); }
Nd91AndroidSDK& ChannelSdks::nd91() { return made(nd91_, phone_.extensions); }
Nd91IosSDK& ChannelSdks::nd91Ios() { return made(nd91Ios_, phone_.extensions); }
UCGameSDK& ChannelSdks::uc() { return made(uc_, phone_.extensions); }
PPSDK& ChannelSdks::pp() { return made(pp_, phone_.extensions); }

ProductStore& ChannelSdks::makeProductStore() {
    // Dispatched before the swap, so listeners run while the old store still exists; references to
    // it dangle afterwards. It also fires on the first call.
    productStoreReplaced.dispatch();
    productStore_ = std::make_unique<ProductStore>(phone_.extensions);
    return *productStore_;
}

}  // namespace game
