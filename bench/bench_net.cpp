// Decode + dispatch and encode throughput of the message pattern, in messages per second.
#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        auto r = creator.GetNetPacket(M::SFamilyID, M::SPacketID, body.data(), body.size());
        listeners.dispatch(*r.packet);
        benchmark::DoNotOptimize(r.packet.get());
    }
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

// The same through the session's frame handler, which also builds the "pckR-" log line
// (sink installed, discarding).
void BM_SessionHandleFrame_24ByteRecord(benchmark::State& state) {
    auto previous = rt::setLogSink([](const rt::LogLine&) {});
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
    DataPacket frame;
    frame.PrimaryCode = RecordPush::SFamilyID;
    frame.SecondaryCode = RecordPush::SPacketID;
    frame.Data = bodyOf(m);
    frame.DataSize = static_cast<int>(frame.Data.size()) + 2;
    for (auto _ : state) session.HandleFrame(frame);
    state.SetItemsProcessed(state.iterations());
    rt::setLogSink(std::move(previous));
}
BENCHMARK(BM_SessionHandleFrame_24ByteRecord);

// Frame of a 23_7-sized request (8 + 4 + 4 + 5 * 4 = 36 body bytes), as a send makes it:
// header and body in one fresh buffer.
void BM_Encode_UplevelSized(benchmark::State& state) {
    auto m = UplevelLike::SNew(Uint64(0, 12345), 2, std::vector<std::int32_t>{12, 13, 14, 15, 16});
    for (auto _ : state) {
        std::vector<std::uint8_t> frame;
        FrameWriter::encode(*m, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Encode_UplevelSized);

// The same into a reused buffer: the encoder alone.
void BM_Encode_UplevelSized_ReusedBuffer(benchmark::State& state) {
    auto m = UplevelLike::SNew(Uint64(0, 12345), 2, std::vector<std::int32_t>{12, 13, 14, 15, 16});
    std::vector<std::uint8_t> frame;
    frame.reserve(64);
    for (auto _ : state) {
        frame.clear();
        FrameWriter::encode(*m, frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Encode_UplevelSized_ReusedBuffer);

}  // namespace
