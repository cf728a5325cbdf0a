/*
 * Fills a client's context with its phone services and the store bridges over them. When no phone
 * services are mapped yet, it maps a recording phone, and on top of it a simulated phone if the
 * config asks for a store platform on a system that is neither Android nor iOS. A purchase typed
 * at the simulated phone travels through onBuy into the same buy signal the game dispatches. The
 * bridges are mapped last and take whichever phone services the context then holds.
 */
#include "game/share/ChannelServices.h"

#include "game/command/game/BuyFromPlatformSignal.h"
#include "game/ground/Config.h"
#include "game/ground/ConfigState.h"
#include "game/ground/Mobile.h"
#include "game/manager/GameAssetManager.h"
#include "game/model/csvData/Recharge.h"
#include "game/share/ChannelSdks.h"
#include "game/share/SimulatedPhone.h"
#include "runtime/context/Injector.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/platform/RecordingPhone.h"

namespace game {

void ChannelServices::mapInto(rt::Injector& in) {
    // A program that mapped real phone services beforehand keeps them, and then gets neither the
    // recording nor the simulated phone.
    if (!in.hasMapping<rt::PhoneServices>()) {
        auto& loop = in.getInstance<rt::Loop>();
        auto phone = std::make_unique<rt::RecordingPhone>(
            loop, rt::SystemIdentity{Mobile::versionText(), Mobile::isAndroid() ? "Android" : ""});
        // The stand-in's exit ends the run after the handler that asked for it.
        phone->device.onExit = [&loop] { loop.quit(); };
        // Taken before the move below leaves the unique_ptr empty; the injector then owns the
        // phone this refers to.
        auto& recording = *phone;
        in.mapValue<rt::RecordingPhone>(std::move(phone));
        in.mapValue<rt::PhoneServices>(recording.services);
        // The context is being built: its own store, not the running client's.
        const auto* store = in.getInstance<ConfigState>().store;
        const std::string platform = Config::usePlatformName(store);
        if (Config::usePlatform(store) && SimulatedPhone::wanted(platform)) {
            auto sim = std::make_unique<SimulatedPhone>(recording, platform, in.tryGetInstance<rt::DisplayEngine>(), loop);
            sim->onBuy = [&in](std::int32_t id) {
                auto* assets = in.tryGetInstance<GameAssetManager>();
                const Recharge* row =
                    assets ? assets->csvManager().getAppointData<Recharge>("ID", CsvValue(id)) : nullptr;
                // An unknown id or assets that are not there yet answer false, which makes the
                // console print its usage text.
                if (!row) return false;
                in.getInstance<BuyFromPlatformSignal>().dispatch(
                    row, [id] { rt::log("sdk", "recharge of the row " + std::to_string(id) + " confirmed"); }, false);
                return true;
            };
            in.mapValue<SimulatedPhone>(std::move(sim));
        }
    }
    in.mapSingleton<ChannelSdks>(
        [](rt::Injector& i) { return std::make_unique<ChannelSdks>(i.getInstance<rt::PhoneServices>()); });
}

}  // namespace game
