#pragma once
// The real client on the development tree logged in at a scripted gateway, with the real
// screen manager (dialogs, toasts, screens): the purchase command, the challenge hub and
// the chapter screen are driven by taps, and the gateway answers what the test scripts.
#include <ostream>
#include <string>
#include <vector>

#include "app/battle/BattleHarness.h"
#include "game/network/packets/gateway/GatewayClienAndGameDataFamily.h"
#include "game/ui/Dialog/YesOrNoDialog.h"
#include "runtime/controls/Button.h"
#include "runtime/display/TextField.h"
#include "runtime/render/HeadlessRenderBackend.h"

namespace challengetest {

using namespace battletest;
using AvatarPush = GatewayClienAndGameData_Game2ClienUpdateAvatarInfo;
using AccountPush = GatewayClienAndGameData_Game2ClienUpdateAccountInfo;

// A dialog's head, text and button labels.
struct Shown {
    std::string head, text, yes, no;
    bool operator==(const Shown&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Shown& s) {
    return o << "{" << s.head << " | " << s.text << " | " << s.yes << " | " << s.no << "}";
}

class ChallengeHarness : public BattleHarness {
protected:
    // Frames are drawn (into nothing), so lists lay out their rows.
    ChallengeHarness() {
        engine.setBackend(&quiet);
        runFrames();
    }
    ~ChallengeHarness() override {
        stop();
        engine.setBackend(nullptr);
    }
    // Lets the frames run: lists lay out, tweens go on.
    void frames(int ms) {
        for (int t = 0; t < ms; t += 20) {
            loop.advance(20);
            settle(2);
        }
    }
    // The sample player with the given diamonds and VIP level, logged in with the real UI.
    void enter(LoginSync sync) {
        login(std::move(sync), Ui::Real);
        ASSERT_TRUE(within(3000, [&] { return uim().allReady(); }));
        settle();
        uim().popUps().removeAllPopUp();
    }
    static LoginSync player(std::int32_t gold, std::int32_t vip) {
        LoginSync s = LoginSync::sample(kMe, "甲");
        s.accountInfo.dwGold = gold;
        s.accountInfo.dwVIPLevel = vip;
        return s;
    }
    template <class T>
    T* popUp() {
        for (auto& p : uim().popUps().allPop())
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    YesOrNoDialog* dialog() {
        YesOrNoDialog* last = nullptr;
        for (auto& p : uim().popUps().allPop())
            if (auto* d = dynamic_cast<YesOrNoDialog*>(p.get())) last = d;
        return last;
    }
    // The newest dialog's.
    Shown shown() {
        auto* d = dialog();
        if (!d) return {};
        return {d->headField()->text(), d->containField()->text(), d->yesBtn() ? d->yesBtn()->label() : "",
                d->noBtn() ? d->noBtn()->label() : ""};
    }
    // Presses the newest dialog's button and lets the dialog go.
    void press(bool yes) {
        auto* d = dialog();
        ASSERT_TRUE(d);
        tap(yes ? *d->yesBtn() : *d->noBtn());
        settle();
    }
    rt::HeadlessRenderBackend quiet{false};
    // A field push of the avatar record, as the server sends one.
    void pushAvatar(int field, std::int32_t value) {
        gateway.push(AvatarPush::SNew(kMe, std::int32_t(field), value));
    }
};

}  // namespace challengetest
