// Decode + dispatch and encode throughput of the message pattern, in messages per second.
// Floor: copying the frame's bytes once (memcpy); the session's handler also reports its
// ratio to decode + dispatch alone.
#include <benchmark/benchmark.h>

#include "BenchConsole.h"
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

// The same through the session's frame handler, which also logs a "pckR-" line at
// priority 4, with the client's console as it ships. Frames differ from one to the next (a
// console counts a repeated line once on stderr), as a real sync's do.
void BM_SessionHandleFrame_24ByteRecord(benchmark::State& state) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    benchconsole::ShippedConsole console(loop);
    rt::NetContext net(loop);
    GNetPacketCreator creator;
    creator.RegisterPacketClass<RecordPush>();
    MessageListeners listeners;
    ClientNetworkConfig settings;
    GNetSession session(net, &settings, listeners, creator, "GateWay");
    auto l = makeListener([](const GNetPacket&) {});
    listeners.add(RecordPush::SPacketKey(), l, false);
    std::vector<DataPacket> frames(256);
    RecordPush m;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        m.st.a = static_cast<std::int32_t>(i * 7919);
        m.st.f = 6;
        frames[i].PrimaryCode = RecordPush::SFamilyID;
        frames[i].SecondaryCode = RecordPush::SPacketID;
        frames[i].Data = bodyOf(m);
        frames[i].DataSize = static_cast<int>(frames[i].Data.size()) + 2;
    }
    std::size_t at = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        session.HandleFrame(frames[at++ & 255]);
        console.frameDone();
    }
    ratio.report(state, benchfloor::memcpyNs(frames[0].Data.size() + DataPacket::HeaderLen));
    state.counters["ratio_to_decode"] = ratio.ownNs(state) / decodeDispatchNs(m);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SessionHandleFrame_24ByteRecord);

// A real send of a 23_7-sized request (8 + 4 + 4 + 5 * 4 = 36 body bytes) up to the
// socket: header and body in one fresh buffer, the size statistics and the "pckS-" line
// (priority 3), with the client's console as it ships; requests differ as above.
void BM_Send_UplevelSized(benchmark::State& state) {
    rt::ManualClock clock;
    rt::Loop loop(clock);
    benchconsole::ShippedConsole console(loop);
    rt::NetContext net(loop);
    GNetPacketCreator creator;
    MessageListeners listeners;
    ClientNetworkConfig settings;
    GNetSession session(net, &settings, listeners, creator, "GateWay");
    std::vector<GNetPacketPtr> requests;
    for (int i = 0; i < 256; ++i)
        requests.push_back(UplevelLike::SNew(Uint64(0, 12345), i, std::vector<std::int32_t>{12, 13, 14, 15, 16}));
    std::size_t bytes = 0, at = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        std::vector<std::uint8_t> frame;
        session.BuildFrame(requests[at++ & 255], frame);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
        console.frameDone();
    }
    ratio.report(state, benchfloor::memcpyNs(bytes));
    state.SetItemsProcessed(state.iterations());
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
