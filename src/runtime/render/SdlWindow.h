#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/render/SdlRenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace rt {

// The desktop window and its renderer. It opens at the design size, scaled down to fit the
// desktop's usable area when that is smaller, never up; the person may then resize or
// maximise it. Sizes are in pixels (on a high-DPI display more than the window's points).
class SdlWindow {
public:
    // Null (logged) when no window can be made.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int designWidth, int designHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when a GPU can draw: a render node in `deviceDir` and Mesa not told to rasterise
    // in software (`alwaysSoftware`, the LIBGL_ALWAYS_SOFTWARE value, or null).
    static bool gpuReachable(const char* alwaysSoftware, const std::filesystem::path& deviceDir);
    // Window size for a design on a desktop area, keeping the aspect ratio.
    static void fitSize(int designW, int designH, int areaW, int areaH, int& outW, int& outH);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t windowId() const;
    SDL_Window* window() const { return window_; }
    RenderBackend& backend() { return *backend_; }
    SdlRenderBackend& sdlBackend() { return *backend_; }
    // The renderer's output size in pixels of a window; false when it has none.
    static bool pixelSize(SDL_Window* window, int& width, int& height);
    // Pixels per window point (2 on a display scaled 2): mouse positions come in points.
    static float pixelsPerPoint(SDL_Window* window);
    static constexpr int kMinWidth = 180, kMinHeight = 320;
    // Window position on the desktop.
    void position(int& x, int& y) const;

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    int width_ = 0, height_ = 0;
};

}  // namespace rt
