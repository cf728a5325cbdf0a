/*
 * Checks that a signal calls its listeners in order and that its connection handles keep to their
 * lifetimes. The tests add listeners, dispatch, and compare a trace or a counter, also when a
 * listener changes or destroys the signal in the middle of a dispatch. Much here depends on which
 * of signal and handle dies first, so the inner blocks and the order of the local variables decide
 * what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/signal/Signal.h"

using rt::Connection;
using rt::Signal;

TEST(Signal, DispatchesInRegistrationOrderWithArguments) {
    Signal<int, const std::string&> sig;
    std::string trace;
    // The handle must be kept in a variable: a discarded one would disconnect the listener at
    // once.
    auto a = sig.add([&](int n, const std::string& s) { trace += "a" + std::to_string(n) + s; });
    auto b = sig.add([&](int n, const std::string& s) { trace += "b" + std::to_string(n) + s; });
    sig.dispatch(1, "x");
    EXPECT_EQ(trace, "a1xb1x");
}

TEST(Signal, AddOnceRunsOneTime) {
    Signal<> sig;
    int n = 0;
    auto c = sig.addOnce([&] { ++n; });
    sig.dispatch();
    sig.dispatch();
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(c.connected());
}

TEST(Signal, ScopedHandleDisconnectsOnDestruction) {
    Signal<> sig;
    int n = 0;
    {
        auto c = sig.add([&] { ++n; });
        sig.dispatch();
    }
    sig.dispatch();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(sig.numListeners(), 0u);
}

TEST(Signal, HandleOutlivingSignalIsHarmless) {
    // Declared outside the block so that it outlives the signal it is connected to.
    Connection c;
    {
        Signal<> sig;
        c = sig.add([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    // With the signal gone this must do nothing, and so must the destructor that follows.
    c.disconnect();
}

struct DispatchCase {
    const char* name;
    // What listener "a" (first of three) does to the others while running.
    int action;  // 0: remove b, 1: add d, 2: remove itself, 3: remove all
    // Expected traces of two dispatches in a row, showing the immediate and the lasting effect. A
    // listener that removes itself gives "abc" and then "bc", for its own call still counts.
    const char* first;
    const char* second;
};

class SignalDuringDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(SignalDuringDispatch, IsDefined) {
    const auto& p = GetParam();
    Signal<> sig;
    std::string trace;
    Connection a, b, c, d;
    a = sig.add([&] {
        trace += "a";
        switch (p.action) {
            case 0: b.disconnect(); break;
            case 1:
                // `a` runs in both dispatches; without this guard the second run would add another
                // listener and replace the handle of the first.
                if (!d.connected()) d = sig.add([&] { trace += "d"; });
                break;
            case 2: a.disconnect(); break;
            case 3: sig.removeAll(); break;
        }
    });
    b = sig.add([&] { trace += "b"; });
    c = sig.add([&] { trace += "c"; });
    sig.dispatch();
    EXPECT_EQ(trace, p.first);
    trace.clear();
    sig.dispatch();
    EXPECT_EQ(trace, p.second);
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SignalDuringDispatch,
                         ::testing::Values(DispatchCase{"RemoveLater", 0, "ac", "ac"},
                                           DispatchCase{"AddNotCalledUntilNext", 1, "abc", "abcd"},
                                           DispatchCase{"RemoveSelf", 2, "abc", "bc"},
                                           DispatchCase{"RemoveAll", 3, "a", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Signal, ListenerMayDestroyTheSignal) {
    auto sig = std::make_unique<Signal<>>();
    int after = 0;
    // Destroys the signal while its own `dispatch` is running. The call must return without
    // reaching the second listener, and both handles then outlive the signal.
    auto a = sig->add([&] { sig.reset(); });
    auto b = sig->add([&] { ++after; });
    sig->dispatch();
    EXPECT_EQ(after, 0);
}

// A listener's captured state may own the Connection of that very listener (a request's
// wait ends itself this way); destroying the signal or removing every listener then calls
// back into the signal while its slots go.
TEST(Signal, ListenerOwningItsOwnConnectionMayGoWithTheSignal) {
    struct Holder {
        rt::Connection self;
    };
    // The first pass lets the destructor clear the listeners, the second lets `removeAll` do it
    // and then destroys an empty signal.
    for (int removeAll = 0; removeAll < 2; ++removeAll) {
        auto signal = std::make_unique<rt::Signal<>>();
        for (int i = 0; i < 3; ++i) {
            auto h = std::make_shared<Holder>();
            // After this round the listener's copy of `h` is the last owner. Dropping the listener
            // destroys the holder, whose connection then disconnects the very slot being dropped.
            h->self = signal->addOnce([h] {});
        }
        EXPECT_EQ(signal->numListeners(), 3u);
        if (removeAll) {
            signal->removeAll();
            EXPECT_EQ(signal->numListeners(), 0u);
        }
        signal.reset();  // the sanitizers see a bad list or a leaked slot
    }
}
