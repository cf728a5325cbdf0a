#pragma once
// The real client in a window with the on-screen console, driven by xdotool as a person
// does it (window tests only, under xvfb-run).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/shell/DesktopKeyboard.h"
#include "runtime/console/Console.h"
#include "runtime/console/ConsoleOverlay.h"
#include "runtime/controls/TextInput.h"
#include "runtime/platform/SdlTextInputHost.h"
#include "support/WindowClient.h"

#ifdef DEV_CONSOLE
namespace testsupport {

class ConsoleWindow {
public:
    ConsoleWindow() : console({}, quiet()), client(&console) {
        if (!client.window) return;
        host = std::make_unique<rt::SdlTextInputHost>(*client.engine);
        keyboard = std::make_unique<game::DesktopKeyboard>(*client.engine, host.get(), &console);
        overlay = keyboard->console();
    }

    // A window and its console.
    bool ready() const { return client.window && overlay; }

    bool pumpUntil(const std::function<bool()>& done, int turns = 200) { return client.pumpUntil(done, turns); }
    static void xdotool(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
    }
    // Whether the content navigator shows the built screen of that class.
    static bool screenIs(const char* id) {
        auto* ui = game::UIManager::Instance();
        auto* s = ui ? ui->getNavigatorActive() : nullptr;
        return s && s->className == id && s->isInitialized();
    }
    // A click at a stage point.
    void click(float x, float y) const {
        xdotool("mousemove " + std::to_string(client.screenX(x)) + " " + std::to_string(client.screenY(y)) + " click 1");
    }

    rt::Console console;  // made first: the screen manager adds its commands to it
    WindowClient client;
    std::unique_ptr<rt::SdlTextInputHost> host;
    std::unique_ptr<game::DesktopKeyboard> keyboard;
    rt::ConsoleOverlay* overlay = nullptr;

private:
    static rt::ConsoleOptions quiet() {
        rt::ConsoleOptions o;
        o.toStderr = false;
        return o;
    }
};

}  // namespace testsupport
#endif  // DEV_CONSOLE
