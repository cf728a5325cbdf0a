// The combat view of a full line-up on the development tables: six heroes with fates, each
// wearing three pieces and three treasures, built by the store (rows, attribute cells, the
// team's and the gear's fate items) and read whole (fight value and fourteen stats), as the
// battle and the formation screens do. Beside it the reads alone, on views already built,
// and the same line-up in a store whose bags are full.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include <memory>

#include "game/manager/CsvManager.h"
#include "game/model/game/HeroFightInfo.h"
#include "game/model/networkData/UserData.h"
#include "game/network/api/FieldValue.h"
#include "runtime/log/Log.h"
#include "unit/tables/DevData.h"

using namespace game;

namespace {

template <class R>
std::shared_ptr<R> fromServer(std::initializer_list<std::int32_t> values) {
    auto r = std::make_shared<R>();
    int field = 1;
    for (auto v : values) r->SetValue(field++, v);
    r->isFromServer = true;
    return r;
}

struct LineUp {
    CsvManager csv;
    UserData user;

    explicit LineUp(int bagFill) {
        devdata::loadTexts(csv);
        user.setTables(&csv);
        // Heroes whose fates need teammates, their own pieces and their treasures.
        const std::int32_t heroes[6] = {9001, 9002, 9004, 9005, 9006, 9012};
        for (std::int32_t h = 0; h < 6; ++h) {
            user.addHero(fromServer<SHeroInfoToClient>({heroes[h], h, 40 + h, 5}));
            const std::int32_t pieces[3] = {1001, 1002, 1003}, treasures[3] = {2001, 2002, 3001};
            for (std::int32_t k = 0; k < 3; ++k) {
                user.addEquipmentInfo(fromServer<SEquipmentInfoToClient>({pieces[k], h * 3 + k, 20, 3}));
                user.addTreasureInfo(fromServer<STreasureInfoToClient>({treasures[k], h * 3 + k, 4, 0}));
            }
        }
        for (int i = 0; i < bagFill; ++i) {
            user.addHero(fromServer<SHeroInfoToClient>({9003, 12 + i, 10, 0}));
            user.addEquipmentInfo(fromServer<SEquipmentInfoToClient>({1004, 36 + i, 5, 0}));
            user.addTreasureInfo(fromServer<STreasureInfoToClient>({2002, 36 + i, 1, 0}));
        }
    }
};

std::int64_t readAll(const UserData::HeroViews& views) {
    std::int64_t sum = 0;
    for (const auto& v : views) {
        const HeroInfoBuf buf(v.get());
        sum += buf.FightValue + buf.ATK + buf.HP + buf.StunResist;
    }
    return sum;
}

void BM_LineUpViewBuiltAndRead(benchmark::State& state) {
    auto quiet = rt::setLogSink([](const rt::LogLine&) {});
    LineUp rig(static_cast<int>(state.range(0)));
    UserData::HeroViews views;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        rig.user.getActiveHero(views);
        benchmark::DoNotOptimize(readAll(views));
    }
    ratio.report(state, benchfloor::nsPerOp([&] { benchmark::DoNotOptimize(readAll(views)); }));  // floor: reading alone
    state.SetLabel(std::to_string(views.size()) + " heroes, " + std::to_string(rig.user.listEquipmentInfoToClient.size()) +
                   " pieces held");
    rt::setLogSink(std::move(quiet));
}
BENCHMARK(BM_LineUpViewBuiltAndRead)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_LineUpReadOnly(benchmark::State& state) {
    auto quiet = rt::setLogSink([](const rt::LogLine&) {});
    LineUp rig(0);
    const UserData::HeroViews views = rig.user.getActiveHero();
    benchfloor::Ratio ratio;
    for (auto _ : state) benchmark::DoNotOptimize(readAll(views));
    // Floor: the same four fields summed over plain records.
    struct Plain {
        std::int64_t a, b, c, d;
    };
    std::vector<Plain> plain(views.size(), Plain{1, 2, 3, 4});
    ratio.report(state, benchfloor::nsPerOp([&] {
        std::int64_t sum = 0;
        for (const auto& p : plain) sum += p.a + p.b + p.c + p.d;
        benchmark::DoNotOptimize(sum);
    }));
    rt::setLogSink(std::move(quiet));
}
BENCHMARK(BM_LineUpReadOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
