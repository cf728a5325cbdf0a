// Decode + dispatch and encode throughput of the message pattern, in messages per second.
// Floor: copying the frame's bytes once (memcpy); the session's handler also reports its
// ratio to decode + dispatch alone.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include "game/network/impl/FrameWriter.h"
#include "game/network/impl/GNetPacketCreator.h"
#include "game/network/impl/GNetSession.h"
#include "game/network/impl/MessageListeners.h"
#include "game/network/packets/account/AccountClientAndAccountLoginFamily.h"
#include "runtime/log/Log.h"
#include "runtime/net/NetContext.h"

using namespace game;

namespace {

struct BenchFamily {
    static constexpr int kId = 200;
    static constexpr std::string_view kSide = "Gateway";
    static constexpr std::string_view kPart = "Bench";
};

// A 24-byte record, the size of the common item and count records.
class SBenchRecord : public GNetRecord<SBenchRecord> {
public:
    static constexpr const char* SName = "SBenchRecord";
    std::int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<I32>(1, "a", &SBenchRecord::a), field<I32>(2, "b", &SBenchRecord::b),
                               field<I32>(3, "c", &SBenchRecord::c), field<I32>(4, "d", &SBenchRecord::d),
                               field<I32>(5, "e", &SBenchRecord::e), field<I32>(6, "f", &SBenchRecord::f));
    }
};

struct RecordPush : GNetMessage<RecordPush, BenchFamily, 1> {
    static constexpr const char* SName = "Game2ClientRecord";
    SBenchRecord st;
    static constexpr auto Fields() { return std::make_tuple(wire::field<wire::Rec<SBenchRecord>>("st", &RecordPush::st)); }
};

// The shape of the hero level-up request: account id, a slot, the eaten slots.
struct UplevelLike : GNetMessage<UplevelLike, BenchFamily, 7> {
    static constexpr const char* SName = "Client2GameUplevelHero";
    Uint64 llAccountID;
    std::int32_t dwHeroPos = 0;
    std::vector<std::int32_t> listEatHeroPos;
    static constexpr auto Fields() {
        using namespace wire;
        return std::make_tuple(field<U64>("llAccountID", &UplevelLike::llAccountID),
                               field<I32>("dwHeroPos", &UplevelLike::dwHeroPos),
                               field<Arr<I32>>("listEatHeroPos", &UplevelLike::listEatHeroPos));
    }
};

template <class M>
std::vector<std::uint8_t> bodyOf(const M& m) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    m.Write(w);
    return out;
}

// Registry lookup, decode of the body and dispatch to one listener: the work done per frame.
template <class M>
void decodeDispatch(benchmark::State& state, const M& sample) {
    GNetPacketCreator creator;
    creator.RegisterPacketClass<M>();
    MessageListeners listeners;
    std::int64_t seen = 0;
    auto l = makeListener([&](const GNetPacket&) { ++seen; });
    listeners.add(M::SPacketKey(), l, false);
    const auto body = bodyOf(sample);
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        auto r = creator.GetNetPacket(M::SFamilyID, M::SPacketID, body.data(), body.size());
        listeners.dispatch(*r.packet);
        benchmark::DoNotOptimize(r.packet.get());
    }
    ratio.report(state, benchfloor::memcpyNs(body.size() + DataPacket::HeaderLen));
    if (seen != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("dispatch lost messages");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(body.size()));
}

void BM_DecodeDispatch_24ByteRecord(benchmark::State& state) {
    RecordPush m;
    m.st.a = 1;
    m.st.f = 6;
    decodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatch_24ByteRecord);

void BM_DecodeDispatch_ServerList10(benchmark::State& state) {
    AccountClientAndAccountLogin_Account2ClientServerListInfo m;
    m.ServerList.resize(10);
    for (int i = 0; i < 10; ++i) m.ServerList[static_cast<std::size_t>(i)].serverName = "服务器" + std::to_string(i);
    decodeDispatch(state, m);
}
BENCHMARK(BM_DecodeDispatch_ServerList10);

// Decode + dispatch alone, per message: the second floor of the session's handler.
template <class M>
double decodeDispatchNs(const M& sample) {
    GNetPacketCreator creator;
    creator.RegisterPacketClass<M>();
    MessageListeners listeners;
    auto l = makeListener([](const GNetPacket&) {});
    listeners.add(M::SPacketKey(), l, false);
    const auto body = bodyOf(sample);
    return benchfloor::nsPerOp([&] {
        auto r = creator.GetNetPacket(M::SFamilyID, M::SPacketID, body.data(), body.size());
        listeners.dispatch(*r.packet);
        benchmark::DoNotOptimize(r.packet.get());
    });
}

bool warningsOnly(std::string_view channel, int priority) { return channel != "network" || priority >= 10; }

// The same through the session's frame handler, which also logs a "pckR-" line at
// priority 4. Installed: a sink that reads nothing of "network" below priority 10, as in a
// run that keeps only warnings; or (written) one that reads every line and drops it.
void sessionHandleFrame(benchmark::State& state, bool written) {
    auto previous = rt::setLogTarget({[](const rt::LogLine&) {}, written ? rt::LogFilter{} : warningsOnly});
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::NetContext net(loop);
    GNetPacketCreator creator;
    creator.RegisterPacketClass<RecordPush>();
    MessageListeners listeners;
    ClientNetworkConfig settings;
    GNetSession session(net, &settings, listeners, creator, "GateWay");
    auto l = makeListener([](const GNetPacket&) {});
    listeners.add(RecordPush::SPacketKey(), l, false);
    RecordPush m;
    m.st.a = 1;
    m.st.f = 6;
    DataPacket frame;
    frame.PrimaryCode = RecordPush::SFamilyID;
    frame.SecondaryCode = RecordPush::SPacketID;
    frame.Data = bodyOf(m);
    frame.DataSize = static_cast<int>(frame.Data.size()) + 2;
    benchfloor::Ratio ratio;
    for (auto _ : state) session.HandleFrame(frame);
    ratio.report(state, benchfloor::memcpyNs(frame.Data.size() + DataPacket::HeaderLen));
    state.counters["ratio_to_decode"] = ratio.ownNs(state) / decodeDispatchNs(m);
    state.SetItemsProcessed(state.iterations());
    rt::setLogTarget(std::move(previous));
}
void BM_SessionHandleFrame_24ByteRecord(benchmark::State& state) { sessionHandleFrame(state, false); }
BENCHMARK(BM_SessionHandleFrame_24ByteRecord);
void BM_SessionHandleFrame_24ByteRecord_Written(benchmark::State& state) { sessionHandleFrame(state, true); }
BENCHMARK(BM_SessionHandleFrame_24ByteRecord_Written);

// A real send of a 23_7-sized request (8 + 4 + 4 + 5 * 4 = 36 body bytes) up to the
// socket: header and body in one fresh buffer, the size statistics and the "pckS-" line
// (priority 3; the sink reads nothing of "network" below priority 10).
void BM_Send_UplevelSized(benchmark::State& state) {
    auto previous = rt::setLogTarget({[](const rt::LogLine&) {}, warningsOnly});
    rt::ManualClock clock;
    rt::Loop loop(clock);
    rt::NetContext net(loop);
    GNetPacketCreator creator;
    MessageListeners listeners;
    ClientNetworkConfig settings;
    GNetSession session(net, &settings, listeners, creator, "GateWay");
    GNetPacketPtr m = UplevelLike::SNew(Uint64(0, 12345), 2, std::vector<std::int32_t>{12, 13, 14, 15, 16});
    std::size_t bytes = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        std::vector<std::uint8_t> frame;
        session.BuildFrame(m, frame);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    ratio.report(state, benchfloor::memcpyNs(bytes));
    state.SetItemsProcessed(state.iterations());
    rt::setLogTarget(std::move(previous));
}
BENCHMARK(BM_Send_UplevelSized);

// Header and body in one fresh buffer: the encoder and one allocation.
void BM_Encode_UplevelSized(benchmark::State& state) {
    auto m = UplevelLike::SNew(Uint64(0, 12345), 2, std::vector<std::int32_t>{12, 13, 14, 15, 16});
    std::size_t bytes = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        std::vector<std::uint8_t> frame;
        FrameWriter::encode(*m, frame);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    ratio.report(state, benchfloor::memcpyNs(bytes));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Encode_UplevelSized);

// The same into a reused buffer: the encoder alone.
void BM_Encode_UplevelSized_ReusedBuffer(benchmark::State& state) {
    auto m = UplevelLike::SNew(Uint64(0, 12345), 2, std::vector<std::int32_t>{12, 13, 14, 15, 16});
    std::vector<std::uint8_t> frame;
    frame.reserve(64);
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        frame.clear();
        FrameWriter::encode(*m, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    ratio.report(state, benchfloor::memcpyNs(frame.size()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Encode_UplevelSized_ReusedBuffer);

}  // namespace
