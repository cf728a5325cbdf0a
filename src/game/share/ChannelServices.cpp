#include "game/share/ChannelServices.h"

#include "game/share/ChannelSdks.h"
#include "game/share/SimulatedPhone.h"
#include "game/shell/Config.h"
#include "game/shell/ConfigState.h"
#include "game/shell/Game.h"
#include "game/shell/Mobile.h"
#include "runtime/context/Injector.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/RecordingPhone.h"

namespace game {

void ChannelServices::mapInto(rt::Injector& in) {
    if (!in.hasMapping<rt::PhoneServices>()) {
        auto& loop = in.getInstance<rt::Loop>();
        auto phone = std::make_unique<rt::RecordingPhone>(
            loop, rt::SystemIdentity{Mobile::versionText(), Mobile::isAndroid() ? "Android" : ""});
        // The stand-in's exit ends the run after the handler that asked for it.
        phone->device.onExit = [&loop] { loop.quit(); };
        auto& recording = *phone;
        in.mapValue<rt::RecordingPhone>(std::move(phone));
        in.mapValue<rt::PhoneServices>(recording.services);
        // The context is being built: its own store, not the running client's.
        const auto* store = in.getInstance<ConfigState>().store;
        const std::string platform = Config::usePlatformName(store);
        if (Config::usePlatform(store) && SimulatedPhone::wanted(platform)) {
            auto* game = in.tryGetInstance<Game>();
            in.mapValue<SimulatedPhone>(
                std::make_unique<SimulatedPhone>(recording, platform, game ? &game->engine() : nullptr, loop));
        }
    }
    in.mapSingleton<ChannelSdks>(
        [](rt::Injector& i) { return std::make_unique<ChannelSdks>(i.getInstance<rt::PhoneServices>()); });
}

}  // namespace game
