#include "runtime/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/log/Log.h"

namespace rt {

bool SdlWindow::gpuReachable(const char* alwaysSoftware, const std::filesystem::path& deviceDir) {
    if (alwaysSoftware && *alwaysSoftware && std::strcmp(alwaysSoftware, "0") != 0) return false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(deviceDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

void SdlWindow::fitSize(int designW, int designH, int areaW, int areaH, int& outW, int& outH) {
    double s = 1.0;
    if (areaW > 0 && areaH > 0) s = std::min({1.0, double(areaW) / designW, double(areaH) / designH});
    outW = std::max(1, int(std::floor(designW * s)));
    outH = std::max(1, int(std::floor(designH * s)));
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int designWidth, int designHeight) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("Wrong", std::string("no video: ") + SDL_GetError(), kWrongPriority);
        return nullptr;
    }
    // Without a GPU, OpenGL is a software rasteriser as well, one that first loads a compiler
    // and compiles its shaders (most of a cold start). SDL's own software renderer draws the
    // same pictures into the window's X framebuffer with none of that; the framebuffer hint
    // also keeps SDL from opening a GL context only to look at its vendor. Both yield to the
    // person's own SDL settings.
    const bool software = !std::getenv("SDL_RENDER_DRIVER") &&
                          !gpuReachable(std::getenv("LIBGL_ALWAYS_SOFTWARE"), "/dev/dri");
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {0, 0, 0, 0};
    // Room for a title bar and a task bar.
    constexpr int kMargin = 60;
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    fitSize(designWidth, designHeight, area.w, area.h > kMargin * 2 ? area.h - kMargin : area.h, w->width_, w->height_);
    // Resizable and maximisable; on a high-DPI display the renderer draws at the window's
    // pixel size, not its logical one, so text and pictures stay sharp.
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w->width_, w->height_,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        log("Wrong", std::string("window cannot be opened: ") + SDL_GetError(), kWrongPriority);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kMinWidth, kMinHeight);
    // With a GPU, OpenGL ES 2 first: it compiles a shader when a draw first needs it, where
    // the desktop GL renderer compiles all of its own up front. SDL falls back to the
    // others; SDL_RENDER_DRIVER still decides.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, software ? "software" : "opengles2");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        log("Wrong", std::string("renderer cannot be made: ") + SDL_GetError(), kWrongPriority);
        return nullptr;
    }
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(w->renderer_, &ow, &oh) == 0 && ow > 0 && oh > 0) w->width_ = ow, w->height_ = oh;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        log("start", std::string("renderer ") + info.name + ", window " + std::to_string(w->width_) + "x" +
                         std::to_string(w->height_));
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_);
    return w;
}

SdlWindow::~SdlWindow() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::pixelSize(SDL_Window* window, int& width, int& height) {
    SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr;
    return r && SDL_GetRendererOutputSize(r, &width, &height) == 0 && width > 0 && height > 0;
}

float SdlWindow::pixelsPerPoint(SDL_Window* window) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    if (!pixelSize(window, pw, ph)) return 1;
    SDL_GetWindowSize(window, &ww, &wh);
    return ww > 0 ? float(pw) / float(ww) : 1.f;
}

std::uint32_t SdlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void SdlWindow::position(int& x, int& y) const {
    x = y = 0;
    if (window_) SDL_GetWindowPosition(window_, &x, &y);
}

}  // namespace rt
