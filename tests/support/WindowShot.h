#pragma once
// Screenshots of a real window on the X screen and colour probes at stage points (window
// tests run under xvfb-run, see cmake/*.cmake). Knows only the runtime, so a program
// without the game (the launcher's window test) shoots as the game's tests do.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayEngine.h"
#include "runtime/display/TextureData.h"
#include "runtime/platform/DesktopPlatform.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/render/SdlWindow.h"
#include "support/Pixels.h"

namespace testsupport {

class WindowShot {
public:
    // A colour expected at a stage point of a screenshot.
    struct Probe {
        const char* what;
        float x, y;  // stage points
        std::uint32_t color;
    };

    // Pictures are written into `folder`.
    explicit WindowShot(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The window shot, once it is open.
    void attach(rt::SdlWindow& window, rt::DisplayEngine& engine, rt::DesktopPlatform& platform) {
        window_ = &window;
        engine_ = &engine;
        platform_ = &platform;
    }

    // Window pixels of a stage point, on the X screen.
    int screenX(float x) const { return int(windowX() + engine_->fit().viewportX + x * engine_->fit().factor); }
    int screenY(float y) const { return int(windowY() + engine_->fit().viewportY + y * engine_->fit().factor); }

    // Draws, takes a screenshot of the X screen into the folder (and a copy into the folder
    // the environment variable `keepDirVariable` names) and reads it back.
    void shoot(const std::string& name, const char* keepDirVariable) {
        for (int i = 0; i < 3; ++i) {
            platform_->poll();
            engine_->frame(16);
        }
        const auto file = (folder_ / name).string();
        ASSERT_EQ(std::system(("import -window root " + file).c_str()), 0);
        if (const char* keep = std::getenv(keepDirVariable)) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        picture = rt::ImageCodec::loadFile(file);
        ASSERT_NE(picture, nullptr);
    }
    // Shoots and checks each probe, within 12 on every channel.
    void shootAndCheck(const std::string& name, const char* keepDirVariable, const std::vector<Probe>& probes) {
        ASSERT_NO_FATAL_FAILURE(shoot(name, keepDirVariable));
        for (const auto& p : probes) {
            const std::uint32_t got = at(p.x, p.y);
            EXPECT_LE(channelDiff(got, p.color), 12)
                << name << ": " << p.what << " at " << screenX(p.x) << "," << screenY(p.y) << ": " << std::hex << got;
        }
    }
    // The last screenshot's colour at a stage point, 0xRRGGBB.
    std::uint32_t at(float x, float y) const { return picture->pixel(screenX(x), screenY(y)) >> 8; }

    std::shared_ptr<rt::TextureData> picture;

private:
    int windowX() const {
        int x = 0, y = 0;
        window_->position(x, y);
        return x;
    }
    int windowY() const {
        int x = 0, y = 0;
        window_->position(x, y);
        return y;
    }
    std::filesystem::path folder_;
    rt::SdlWindow* window_ = nullptr;
    rt::DisplayEngine* engine_ = nullptr;
    rt::DesktopPlatform* platform_ = nullptr;
};

}  // namespace testsupport
