// A whole login sync of a large player, from the gateway's bytes to the player state: the
// frames are cut, decoded through the message registry and dispatched to the 52 listeners
// of the data sync, which fill UserData. Sizes: about 2,000 records over all kinds (a
// long-played account) and ten times that.
#include <benchmark/benchmark.h>

#include "BenchConsole.h"
#include "BenchFloor.h"

#include "devserver/LoginSync.h"
#include "game/command/network/InitPlayerDataCommand.h"
#include "game/command/network/InitPlayerDataSignal.h"
#include "game/command/network/LostConnectionWarning.h"
#include "game/command/network/PlayerLoginAllRightSignal.h"
#include "game/command/network/ResetToLoginSignal.h"
#include "game/command/network/SessionUi.h"
#include "game/command/network/SocketCloseSignal.h"
#include "game/command/system/AddChatInfoSignal.h"
#include "game/command/system/ShowCountSignal.h"
#include "game/command/system/UpdateDataSignal.h"
#include "game/model/networkData/UserData.h"
#include "game/network/impl/FrameReader.h"
#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/impl/GNetSession.h"
#include "game/network/impl/GNetService.h"
#include "game/network/packets/NetworkFamilies.h"
#include "runtime/context/CommandMap.h"
#include "runtime/context/Injector.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"
#include "runtime/net/NetContext.h"
#include "runtime/tween/TweenManager.h"

using namespace game;

namespace {

struct NullUi : RequestUi {
    Handle showBlocker() override { return 0; }
    void removeBlocker(Handle) override {}
    Handle showModalMessage(const std::string&) override { return 1; }
    void moveOutModalMessage(Handle) override {}
    void showMessage(const std::string&, const std::string&) override {}
};

struct NullSession : SessionUi {
    void changeUI(const std::string&) override {}
    void showPrompt(const std::string&, const std::string&, std::function<void()>) override {}
    void reset() override {}
};

// The sync's command on its own shared objects, as the application context gives them.
struct SyncRig {
    rt::ManualClock clock;
    rt::Loop loop{clock};
    rt::NetContext net{loop};
    GNetPacketCreator creator;
    GNetService service{net, creator};
    NullUi ui;
    NullSession session;
    rt::TweenManager tweens{loop};
    rt::Injector in;
    rt::CommandMap commands{in, &loop};

    SyncRig() {
        NetworkFamilies::RegisterAll(creator);
        in.mapValue<GNetService>(service);
        in.mapValue<RequestUi>(ui);
        in.mapValue<SessionUi>(session);
        in.mapValue<rt::TweenManager>(tweens);
        in.mapSingleton<UserData>();
        in.mapSingleton<SocketCloseSignal>();
        in.mapSingleton<ShowCountSignal>();
        in.mapSingleton<UpdateDataSignal>();
        in.mapSingleton<AddChatInfoSignal>();
        in.mapSingleton<PlayerLoginAllRightSignal>();
        in.mapSingleton<ResetToLoginSignal>();
        in.mapSingleton<LostConnectionWarning>();
        commands.map<InitPlayerDataSignal, InitPlayerDataCommand>();
        in.getInstance<InitPlayerDataSignal>().dispatch(false);
    }
    UserData& user() { return in.getInstance<UserData>(); }
};

// With `logText` each message also gets the log line the gateway session writes for every
// message it receives ("pckR-" and the message's text) through the client's console as it
// ships, to show what that line costs; without, lines are dropped.
void run(benchmark::State& state, bool logText) {
    auto previousSink = rt::setLogSink([](const rt::LogLine&) {});
    SyncRig rig;
    std::optional<benchconsole::ShippedConsole> console;
    if (logText) console.emplace(rig.loop);
    const auto sync = devserver::LoginSync::large(Uint64(0, 1), static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> stream;
    std::size_t messages = 0;
    for (const auto& m : sync.messages()) {
        std::vector<std::uint8_t> frame;
        if (!FrameWriter::encode(*m, frame)) {
            state.SkipWithError("a message does not fit a frame");
            return;
        }
        stream.insert(stream.end(), frame.begin(), frame.end());
        ++messages;
    }
    const std::size_t records = sync.heroes.size() + sync.equipment.size() + sync.treasures.size() + sync.items.size() +
                                sync.fragments.size() + sync.mapStars.size() + sync.mapCounts.size() +
                                sync.descoveries.size() + sync.exchanges.size() + sync.mallCounts.size() + sync.mails.size();
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        FrameReader reader;
        reader.append(stream.data(), stream.size());
        DataPacket frame;
        while (reader.next(frame) == FrameReader::Result::Frame) {
            auto got = rig.creator.GetNetPacket(frame);
            if (got.status != GNetPacketCreator::Status::Ok) continue;
            if (logText) {
                GNetSession::LogReceived(*got.packet);
                console->frameDone();
            }
            rig.service.listeners().dispatch(*got.packet);
        }
        benchmark::DoNotOptimize(rig.user().listHeroInfoToClient.data());
        state.PauseTiming();
        ratio.pause();
        if (rig.user().listEquipmentInfoToClient.size() != sync.equipment.size()) state.SkipWithError("sync not applied");
        rig.user().reset();
        ratio.resume();
        state.ResumeTiming();
    }
    ratio.report(state, benchfloor::memcpyNs(stream.size()));  // floor: the stream copied once
    state.counters["records"] = static_cast<double>(records);
    state.counters["bytes"] = static_cast<double>(stream.size());
    state.counters["messages"] = static_cast<double>(messages);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records));
    console.reset();
    rt::setLogSink(std::move(previousSink));
}
void BM_LoginSync(benchmark::State& state) { run(state, false); }
void BM_LoginSyncWithReceiveLog(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_LoginSync)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoginSyncWithReceiveLog)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
