#pragma once
// The headless client as a phone of a store platform: the recording phone stands in for
// the store SDKs, scripted account server and gateway peers on loopback.
#include <optional>
#include <string>

#include "app/login/LoginHarness.h"
#include "game/ground/Mobile.h"
#include "runtime/platform/RecordingPhone.h"

namespace phonetest {

inline constexpr const char* kAnd = "AND 4,4,0,0";
inline constexpr const char* kIos = "IOS 7,0,0,0";

struct Report {
    std::string extension, code, level;
};

class PhoneHarness : public logintest::LoginHarness {
protected:
    // `appDir` empty: an empty application tree of the harness's own.
    explicit PhoneHarness(std::filesystem::path appDir = {}) : LoginHarness(std::move(appDir)) {}
    ~PhoneHarness() override {
        stop();
        game::Mobile::setVersionText(game::Mobile::desktopVersionText());
    }

    // A phone of that system with that platform and the channel "channal_uc"; `ready` is the
    // SDK's start report where the platform waits for one. The store login starts with the
    // network.
    void startPhone(const std::string& platform, const char* system, const std::optional<Report>& ready = {}) {
        usePlatform(platform, system);
        config->set("usePlatform", true);
        config->set("channal", std::string("channal_uc"));
        const int before = account.connections();
        start([this](rt::Injector& in) {
            in.mapValue<game::RequestUi>(ui);
            in.mapValue<game::SessionUi>(ui);
        });
        if (ready) phone().extensions.report(ready->extension, ready->code, ready->level);
        loop.advance(3000);
        ASSERT_TRUE(until([&] { return account.connections() == before + 1; }));
    }
    // The platform the next store login or recharge uses.
    void usePlatform(const std::string& platform, const char* system) {
        game::Mobile::setVersionText(system);
        config->set("usePlatformName", platform);
    }
    rt::RecordingPhone& phone() { return injector().getInstance<rt::RecordingPhone>(); }
    bool called(const std::string& extension, const std::string& call) {
        const auto c = phone().extensions.callTexts(extension);
        return std::find(c.begin(), c.end(), call) != c.end();
    }
    std::string sdkLog() const {
        std::string out;
        for (const auto& l : logs.lines)
            if (l.channel == "sdk") out += "\n" + l.text;
        return out;
    }
};

}  // namespace phonetest
