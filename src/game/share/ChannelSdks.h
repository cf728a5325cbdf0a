#pragma once
#include <memory>

#include "runtime/platform/PhoneServices.h"
#include "runtime/signal/Signal.h"

namespace game {

class CorvaneAPI;
class DoveskVRXHelper;
class HarvellExtensionContext;
class KY_sdk;
class Nd91AndroidSDK;
class Nd91IosSDK;
class PPSDK;
class ProductStore;
class UCGameSDK;
namespace updatevrx {
class DoveskVRXHelper;
}

// The store SDK bridges of one client, each made on first use and kept for the run, over
// the client's phone services.
class ChannelSdks {
public:
    explicit ChannelSdks(rt::PhoneServices& phone);
    ~ChannelSdks();
    ChannelSdks(const ChannelSdks&) = delete;
    ChannelSdks& operator=(const ChannelSdks&) = delete;

    rt::PhoneServices& phone() { return phone_; }

    DoveskVRXHelper& vrx();
    updatevrx::DoveskVRXHelper& updateVrx();
    HarvellExtensionContext& harvell();
    CorvaneAPI& corvane();
    KY_sdk& ky();
    Nd91AndroidSDK& nd91();
    Nd91IosSDK& nd91Ios();
    UCGameSDK& uc();
    PPSDK& pp();

    // The App Store product store: made anew by the recharge's start run, null before it.
    ProductStore* productStore() { return productStore_.get(); }
    ProductStore& makeProductStore();
    // Just before a new product store replaces the old one.
    rt::Signal<> productStoreReplaced;

private:
    rt::PhoneServices& phone_;
    std::unique_ptr<DoveskVRXHelper> vrx_;
    std::unique_ptr<updatevrx::DoveskVRXHelper> updateVrx_;
    std::unique_ptr<HarvellExtensionContext> harvell_;
    std::unique_ptr<CorvaneAPI> corvane_;
    std::unique_ptr<KY_sdk> ky_;
    std::unique_ptr<Nd91AndroidSDK> nd91_;
    std::unique_ptr<Nd91IosSDK> nd91Ios_;
    std::unique_ptr<UCGameSDK> uc_;
    std::unique_ptr<PPSDK> pp_;
    std::unique_ptr<ProductStore> productStore_;
};

}  // namespace game
