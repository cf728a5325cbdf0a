/*
 * Turns the input's stage rectangle into window pixels for SDL before text input starts.
 */
#include "runtime/platform/SdlTextInputHost.h"

#include <SDL.h>

#include "runtime/display/DisplayEngine.h"

namespace rt {

void SdlTextInputHost::startTextInput(const Rectangle& r) {
    const StageFit& fit = engine_.fit();
    // A factor not above zero counts as 1. With viewportX 100 and factor 0.5, x = 40 lands at 120.
    const double f = fit.factor > 0 ? fit.factor : 1;
    SDL_Rect rect{int(fit.viewportX + r.x * f), int(fit.viewportY + r.y * f), int(r.width * f), int(r.height * f)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInputHost::stopTextInput() { SDL_StopTextInput(); }

}  // namespace rt
