/*
 * Builds the set of services that views share and registers it, with the server clock, as
 * singletons whose factories draw the loop, tweens and pop-up layer from the injector.
 */
#include "game/manager/ViewServices.h"

#include "game/command/audio/PlayEffectSoundSignal.h"
#include "game/utils/ServerClock.h"
#include "runtime/context/Injector.h"
#include "runtime/controls/PopUpManager.h"
#include "runtime/http/HttpClient.h"
#include "runtime/loop/Loop.h"
#include "runtime/tween/TweenManager.h"

namespace game {

ViewServices::ViewServices(rt::Loop& loop, rt::TweenManager& tweens, rt::PopUpManager& popUps, ServerClock& clock,
                           EffectSource effects)
    : loop_(loop), tweens_(tweens), popUps_(popUps), clock_(clock), steady_(std::make_unique<rt::TweenManager>(loop)),
      effects_(std::move(effects)) {}

// Defined here because destroying the unique_ptr to the tween manager needs its complete type.
ViewServices::~ViewServices() = default;

void ViewServices::mapInto(rt::Injector& in) {
    in.mapSingleton<ServerClock>([](rt::Injector& i) { return std::make_unique<ServerClock>(&i.getInstance<rt::Loop>()); });
    in.mapSingleton<ViewServices>([](rt::Injector& i) {
        // The effect source keeps this pointer and searches again at each call, so the injector
        // must outlive the services.
        rt::Injector* injector = &i;
        auto s = std::make_unique<ViewServices>(i.getInstance<rt::Loop>(), i.getInstance<rt::TweenManager>(),
                                                i.getInstance<rt::PopUpManager>(), i.getInstance<ServerClock>(),
                                                [injector] { return injector->tryGetInstance<PlayEffectSoundSignal>(); });
        // The HTTP client is looked up just once, here; if none is mapped by then, the fetcher
        // stays empty.
        if (auto* http = i.tryGetInstance<rt::HttpClient>())
            s->setFetcher([http](const std::string& address, auto done) { http->fetchBytes(address, std::move(done)); });
        return s;
    });
}

}  // namespace game
