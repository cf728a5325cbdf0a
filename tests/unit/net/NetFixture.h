#pragma once
#include <gtest/gtest.h>

#include "peer/ScriptedPeer.h"
#include "peer/Pump.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/NetworkFamilies.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "support/LogCapture.h"

// A client network service and two scripted peers (account server and gateway) on one
// loop with a manual clock. Declaration order matters: the loop and the io_context outlive
// every socket.
class NetFixture : public ::testing::Test {
protected:
    NetFixture() {
        game::NetworkFamilies::RegisterAll(creator);
        service.init();
        service.setDefaultAccountAddress([this] { return game::GNetService::Address{"127.0.0.1", account.port()}; });
    }

    bool until(const std::function<bool()>& done) { return testpeer::turnUntil(loop, done); }
    void settle() { testpeer::settle(loop); }
    // Like until, also letting the manual clock move on 1 ms at a time (for scripted delays).
    bool untilWithin(std::int64_t maxMs, const std::function<bool()>& done) {
        for (std::int64_t t = 0; t <= maxMs; ++t) {
            if (testpeer::turnUntil(loop, done, 20)) return true;
            loop.advance(1);
        }
        return done();
    }

    testsupport::LogCapture logs;
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    game::GNetPacketCreator creator;
    testpeer::ScriptedPeer account{net, "account"};
    testpeer::ScriptedPeer gateway{net, "gateway"};
    game::GNetService service{net, creator};
};
