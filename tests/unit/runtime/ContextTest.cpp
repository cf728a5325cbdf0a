/*
 * Tests how an injector, a command map, a mediator map and a context build, share and destroy
 * objects. A signal dispatched through the injector makes the command map build and run a command,
 * and a view reported as added makes the mediator map build its mediator. Results are read from
 * static counters and logs, because the objects that write them are often gone by then. Those
 * statics outlast a single test, so tests clear the logs and run counters they compare, while the
 * alive counters rely on every object being destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/context/Context.h"
#include "runtime/loop/Loop.h"

namespace {

std::vector<std::string>* g_trace = nullptr;  // what objects of this file record

// Writes "+name" when built and "-name" when destroyed, so a test can compare whole lifetimes by
// order. With no trace installed it records nothing.
struct Traced {
    explicit Traced(std::string n) : name(std::move(n)) {
        if (g_trace) g_trace->push_back("+" + name);
    }
    ~Traced() {
        if (g_trace) g_trace->push_back("-" + name);
    }
    std::string name;
};

struct Audio : Traced {
    Audio() : Traced("Audio") {}
};
// Pulls its dependency in its constructor, so it is built first.
struct UIManager : Traced {
    // The Traced base is constructed before the audio member is initialised, so "+UIManager" is
    // recorded before the request for Audio adds "+Audio".
    explicit UIManager(rt::Injector& in) : Traced("UIManager"), audio(in.getInstance<Audio>()) {}
    Audio& audio;
};
struct Service {
    virtual ~Service() = default;
    virtual std::string name() const = 0;
};
struct RealService : Service {
    std::string name() const override { return "real"; }
};
// Asks for itself while it is still being built, a cycle that could never finish if the injector
// simply tried to build it again.
struct Loopy {
    explicit Loopy(rt::Injector& in) { in.getInstance<Loopy>(); }
};

// Points g_trace at its own vector for one scope. The destructor sets null and does not restore an
// earlier pointer, so two of these must not overlap.
struct TraceScope {
    std::vector<std::string> trace;
    TraceScope() { g_trace = &trace; }
    ~TraceScope() { g_trace = nullptr; }
};

TEST(Injector, SingletonsAreBuiltOnFirstRequestOnceAndDestroyedNewestFirst) {
    // Declared before the injector's block so that it is still recording when the singletons are
    // destroyed.
    TraceScope ts;
    {
        rt::Injector in;
        in.mapSingleton<Audio>();
        in.mapSingleton<UIManager>();
        EXPECT_FALSE(in.isBuilt<UIManager>());
        EXPECT_TRUE(ts.trace.empty()) << "mapping builds nothing";
        auto& ui = in.getInstance<UIManager>();
        EXPECT_EQ(&ui, &in.getInstance<UIManager>());
        EXPECT_EQ(&ui.audio, &in.getInstance<Audio>());
    }
    // UIManager began first but was finished last, since Audio was completed inside its
    // constructor. Newest first therefore goes by completion, and UIManager goes while the Audio
    // it refers to still exists.
    EXPECT_EQ(ts.trace, (std::vector<std::string>{"+UIManager", "+Audio", "-UIManager", "-Audio"}));
}

TEST(Injector, NamesValuesInterfacesAndFactories) {
    rt::Injector in;
    int port = 29000;
    in.mapValue(port, "port");
    // Passing a unique_ptr hands the string to the injector, unlike port, which is mapped by
    // reference and comes back at the same address.
    in.mapValue(std::make_unique<std::string>("owned"));
    in.mapSingletonOf<Service, RealService>();
    int made = 0;
    // Same type as the "owned" string but under another name, so both mappings stand side by side.
    // Each create call runs the lambda again, which gives "n1" and then "n2".
    in.mapFactory<std::string>([&](rt::Injector&) { return std::make_unique<std::string>("n" + std::to_string(++made)); },
                               "fresh");

    EXPECT_EQ(&in.getInstance<int>("port"), &port);
    EXPECT_FALSE(in.hasMapping<int>()) << "the name is part of the key";
    EXPECT_EQ(in.getInstance<std::string>(), "owned");
    EXPECT_EQ(in.getInstance<Service>().name(), "real");
    EXPECT_EQ(*in.create<std::string>("fresh"), "n1");
    EXPECT_EQ(*in.create<std::string>("fresh"), "n2");
    EXPECT_EQ(in.tryGetInstance<std::string>("fresh"), nullptr) << "a factory has no single instance";
}

TEST(Injector, MisuseIsReportedNotUndefined) {
    rt::Injector in;
    EXPECT_THROW(in.getInstance<Audio>(), std::logic_error);
    EXPECT_EQ(in.tryGetInstance<Audio>(), nullptr);
    EXPECT_THROW(in.create<Audio>(), std::logic_error);
    in.mapSingleton<Loopy>();
    // The nested request made by Loopy's constructor must end in an exception, not in endless
    // recursion.
    EXPECT_THROW(in.getInstance<Loopy>(), std::logic_error);
}

// Commands of the tests.
struct ChangeBGMSignal : rt::Signal<const std::string&> {};
struct GuideSignal : rt::Signal<int> {};
struct NetStartSignal : rt::Signal<> {};
struct LateSignal : rt::Signal<> {};

struct ChangeBGMCommand : rt::Command {
    // Static because each command is gone after its dispatch, so the test could not read a member.
    static inline std::vector<std::string> played;
    int runs = 0;  // a fresh object each time: always 1 when read
    void execute(const std::string& name) {
        ++runs;
        played.push_back(name + ":" + std::to_string(runs) + ":" + injector().getInstance<Audio>().name);
    }
};
struct IgnoresArgsCommand : rt::Command {
    static inline int runs = 0;
    void execute() { ++runs; }
};
// Lives on through its listener until the signal it waits for comes, then lets go.
struct NetStartCommand : rt::Command {
    static inline int heard = 0;
    static inline int alive = 0;
    NetStartCommand() { ++alive; }
    ~NetStartCommand() override { --alive; }
    void execute() {
        // Without this the command would go once execute returns, and the listener below, which
        // captures this, would go with it.
        keepAlive();
        connections() += injector().getInstance<GuideSignal>().add([this](int step) {
            heard += step;
            if (step == 0) release();
        });
    }
};
struct LateCommand : rt::Command {
    static inline int runs = 0;
    void execute() { ++runs; }
};

TEST(CommandMap, EachDispatchBuildsANewCommandOnTheSharedSignal) {
    TraceScope ts;
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::Injector in;
    in.mapSingleton<Audio>();
    rt::CommandMap commands(in, &loop);
    ChangeBGMCommand::played.clear();

    commands.map<ChangeBGMSignal, ChangeBGMCommand>();
    auto& sig = in.getInstance<ChangeBGMSignal>();
    sig.dispatch("IndexScreen");
    sig.dispatch("ShopScreen");
    EXPECT_EQ(ChangeBGMCommand::played, (std::vector<std::string>{"IndexScreen:1:Audio", "ShopScreen:1:Audio"}));
    EXPECT_EQ(commands.keptAlive(), 0u);

    commands.map<ChangeBGMSignal, ChangeBGMCommand>();  // mapped twice still runs once
    // The signal carries an int but this execute takes nothing, so a command may leave the
    // arguments out.
    commands.map<GuideSignal, IgnoresArgsCommand>();
    IgnoresArgsCommand::runs = 0;
    in.getInstance<GuideSignal>().dispatch(7);
    sig.dispatch("x");
    EXPECT_EQ(IgnoresArgsCommand::runs, 1);
    // Two entries from before plus one for "x". Had the repeated mapping counted, there would be
    // four.
    EXPECT_EQ(ChangeBGMCommand::played.size(), 3u);
}

TEST(CommandMap, SignalAskedForBeforeMappingIsTheOneMappedAndRunsNothingBefore) {
    rt::Injector in;
    rt::CommandMap commands(in);
    in.mapSingleton<LateSignal>();
    auto& early = in.getInstance<LateSignal>();
    LateCommand::runs = 0;
    early.dispatch();
    EXPECT_EQ(LateCommand::runs, 0);
    commands.map<LateSignal, LateCommand>();
    EXPECT_EQ(&in.getInstance<LateSignal>(), &early);
    early.dispatch();
    EXPECT_EQ(LateCommand::runs, 1);
    commands.unmap<LateSignal, LateCommand>();
    early.dispatch();
    EXPECT_EQ(LateCommand::runs, 1);
}

TEST(CommandMap, CommandWithListenersLivesOnUntilItLetsGo) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::Injector in;
    rt::CommandMap commands(in, &loop);
    commands.map<NetStartSignal, NetStartCommand>();
    // Mapping a command makes its signal available from the injector, as with NetStartSignal
    // above. No command is mapped to GuideSignal here, so it needs its own mapping.
    in.mapSingleton<GuideSignal>();
    NetStartCommand::heard = 0;

    in.getInstance<NetStartSignal>().dispatch();
    EXPECT_EQ(NetStartCommand::alive, 1);
    EXPECT_EQ(commands.keptAlive(), 1u);
    in.getInstance<GuideSignal>().dispatch(5);
    in.getInstance<GuideSignal>().dispatch(0);  // releases itself inside its own listener
    in.getInstance<GuideSignal>().dispatch(9);
    EXPECT_EQ(NetStartCommand::heard, 5) << "its listeners go at release";
    EXPECT_EQ(NetStartCommand::alive, 1) << "the object waits for the next turn";
    loop.turn();
    EXPECT_EQ(NetStartCommand::alive, 0);
}

// Mediators of the tests.
struct View {
    virtual ~View() = default;
    rt::Signal<> clicked;
};
struct GameView : View {};
struct OtherView : View {};
struct GameMediator : rt::MediatorOf<GameView> {
    static inline std::vector<std::string> log;
    static inline int alive = 0;
    static inline const GameView* seen = nullptr;
    GameMediator() { ++alive; }
    ~GameMediator() override { --alive; }
    void onRegister() override {
        seen = &view();
        log.push_back("register");
        // Held in the mediator's connections, so it ends with the removal: the second click in the
        // test below leaves no entry.
        connections() += view().clicked.add([] { log.push_back("click"); });
    }
    void onRemove() override { log.push_back("remove"); }
};

TEST(MediatorMap, MediatorLivesWhileItsViewIsOnTheStage) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::Injector in;
    rt::MediatorMap mediators(in, &loop);
    mediators.map<GameView, GameMediator>();
    GameMediator::log.clear();

    GameView game;
    OtherView other;
    View& asBase = game;
    auto* m = mediators.onViewAdded(asBase);  // the dynamic type picks the mediator
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GameMediator::seen, &game);
    EXPECT_EQ(mediators.onViewAdded(game), m) << "one mediator per view";
    EXPECT_EQ(mediators.onViewAdded(other), nullptr);
    EXPECT_EQ(mediators.mediatorOf(game), m);

    game.clicked.dispatch();
    mediators.onViewRemoved(asBase);
    game.clicked.dispatch();
    EXPECT_EQ(GameMediator::log, (std::vector<std::string>{"register", "click", "remove"}));
    EXPECT_EQ(mediators.mediatorOf(game), nullptr);
    // Removal has already run onRemove and dropped the mapping, but the object itself stays until
    // the loop turns.
    EXPECT_EQ(GameMediator::alive, 1);
    loop.turn();
    EXPECT_EQ(GameMediator::alive, 0);

    mediators.onViewAdded(game);
    EXPECT_EQ(GameMediator::alive, 1) << "a view back on the stage gets a new mediator";
}

struct AppContext : rt::Context {
    std::vector<std::string> steps;
    GameView view;
    // By the time this body runs, steps and view exist and virtual calls reach the overrides
    // below. Started from the base constructor, neither would hold.
    explicit AppContext(rt::Loop& loop) : rt::Context(&loop) { start(); }
    void mapSingletons() override {
        steps.push_back("singletons");
        injector().mapValue(view);
    }
    void mapSignalCommands() override {
        steps.push_back("commands");
        commandMap().map<ChangeBGMSignal, ChangeBGMCommand>();
    }
    void mapMediators() override {
        steps.push_back("mediators");
        mediatorMap().map<GameView, GameMediator>();
        mediatorMap().onViewAdded(view);  // already on the stage
    }
};

TEST(Context, StartsInOrderAndTearsDownMediatorsFirst) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    // The log is static and still has entries if the mediator test ran earlier in the same
    // process.
    GameMediator::log.clear();
    {
        AppContext ctx(loop);
        EXPECT_EQ(ctx.steps, (std::vector<std::string>{"singletons", "commands", "mediators"}));
        // AppContext maps neither of these itself: the base context puts its command map and its
        // loop into the injector.
        EXPECT_EQ(&ctx.injector().getInstance<rt::CommandMap>(), &ctx.commandMap());
        EXPECT_EQ(&ctx.injector().getInstance<rt::Loop>(), &loop);
        EXPECT_EQ(GameMediator::alive, 1);
    }
    // No loop turn is needed here, because destroying the context destroys its mediators at once.
    EXPECT_EQ(GameMediator::alive, 0);
    EXPECT_EQ(GameMediator::log, (std::vector<std::string>{"register", "remove"}));
}

}  // namespace
