// Table loading: all development tables from csv.cbin, and a synthetic table of up to
// 100,000 rows from its text and from its packed form, beside the bare LZMA decompression
// of the same packed bytes.
// Floors: the bare decompression for the packed loads, copying the text once for the
// text parse.
#include <benchmark/benchmark.h>

#include "BenchFloor.h"

#include <map>
#include <string>
#include <vector>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Item.h"
#include "runtime/archive/Lzma.h"
#include "unit/tables/DevData.h"

namespace {

// Built once, on the first call, by loading the development texts into a manager and packing them.
// Later calls get the same bytes, so the packed load and its bare floor work on identical input.
const std::vector<std::uint8_t>& devPacked() {
    static const std::vector<std::uint8_t> bytes = [] {
        game::CsvManager csv;
        devdata::loadTexts(csv);
        return csv.writeByteArray();
    }();
    return bytes;
}

// An Item table of n rows with ints, short and longer texts, repeated and distinct values.
std::string syntheticText(int n) {
    // Three heading lines come before the data: column titles, column types and field keys. Each
    // has eleven columns, and every row below must keep that count and order.
    std::string t = "ITEMID,品质,名称,类型,类型值,SmallItemIcon,ItemIcon,TipsIcon,描述,出处类型,出处值\r\n"
                    "int,int,string,int,int,string,string,string,string,string,string\r\n"
                    "ItemID,Qual,Name,Type,TypeValues,SmallItemIcon,ItemIcon,TipsIcon,Describe,WhereType,WhereValues\r\n";
    for (int i = 0; i < n; ++i) {
        int id = 100000 + i;
        // Row 107 gets id 100107, quality 3, type 3, value 321, icon_7 and description 7. Ids,
        // names and values never repeat, while qualities cycle after 5 rows, types after 8,
        // descriptions after 50 and icons after 100.
        t += std::to_string(id) + "," + std::to_string(i % 5 + 1) + ",物品" + std::to_string(id) + "," +
             std::to_string(i % 8) + "," + std::to_string(i * 3) + ",0,icon_" + std::to_string(i % 100) +
             ",0,这是一件普通的物品描述" + std::to_string(i % 50) + ",0,0\r\n";
    }
    return t;
}

struct Synthetic {
    std::string text;
    std::vector<std::uint8_t> packed;
};

// One entry per row count, kept until the process ends, so repeated runs of a size skip the costly
// building. The returned reference stays valid when other sizes are added, because a std::map does
// not move its elements.
const Synthetic& synthetic(int n) {
    static std::map<int, Synthetic> cache;
    auto it = cache.find(n);
    if (it == cache.end()) {
        Synthetic s;
        s.text = syntheticText(n);
        game::CsvManager csv;
        // The packed form is written from the parsed table, so the parse comes first and both
        // forms hold the same rows.
        csv.analysisCsv("Item", s.text);
        s.packed = csv.writeByteArray();
        it = cache.emplace(n, std::move(s)).first;
    }
    return it->second;
}

double bareDecompressNs(const std::vector<std::uint8_t>& bytes) {
    std::string err;
    return benchfloor::nsPerOp([&] { benchmark::DoNotOptimize(rt::Lzma::decompressAlone(bytes, err)); });
}

void BM_DevTables_PackedLoad(benchmark::State& state) {
    const auto& bytes = devPacked();
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        // A new manager each time, so no load finds tables left by the one before; its
        // construction and destruction are timed too.
        game::CsvManager csv;
        bool ok = csv.readByteArray(bytes);
        benchmark::DoNotOptimize(ok);
        // The count is that of the development tables and must change when a table is added or
        // removed.
        if (!ok || csv.tableKeys().size() != 43) state.SkipWithError("load failed");
    }
    // Measured after the loop, so the floor's own time stays out of the result.
    ratio.report(state, bareDecompressNs(bytes));
}
BENCHMARK(BM_DevTables_PackedLoad)->Unit(benchmark::kMicrosecond);

void BM_DevTables_BareDecompress(benchmark::State& state) {
    const auto& bytes = devPacked();
    std::string err;
    std::size_t out = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        auto r = rt::Lzma::decompressAlone(bytes, err);
        // The unpacked size, or 0 on failure, sets how many bytes the copying floor moves.
        out = r ? r->size() : 0;
        benchmark::DoNotOptimize(r);
    }
    ratio.report(state, benchfloor::memcpyNs(out));
}
BENCHMARK(BM_DevTables_BareDecompress)->Unit(benchmark::kMicrosecond);

void BM_Synthetic_TextParse(benchmark::State& state) {
    const auto& s = synthetic(int(state.range(0)));
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        game::CsvManager csv;
        csv.analysisCsv("Item", s.text);
        // Fetching the typed rows is inside the timed loop, so its cost counts with the parse.
        benchmark::DoNotOptimize(csv.getTargetArr<game::Item>());
    }
    ratio.report(state, benchfloor::memcpyNs(s.text.size()));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.text.size()));
    // The row count is what the linear fit requested at registration sets the times against.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Synthetic_TextParse)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_Synthetic_PackedLoad(benchmark::State& state) {
    const auto& s = synthetic(int(state.range(0)));
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        game::CsvManager csv;
        if (!csv.readByteArray(s.packed)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(csv.getTargetArr<game::Item>());
    }
    // The floor unpacks the very bytes loaded above, so the ratio shows what building the table
    // adds at this size.
    ratio.report(state, bareDecompressNs(s.packed));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Synthetic_PackedLoad)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void BM_Synthetic_BareDecompress(benchmark::State& state) {
    const auto& s = synthetic(int(state.range(0)));
    std::string err;
    std::size_t out = 0;
    benchfloor::Ratio ratio;
    for (auto _ : state) {
        auto r = rt::Lzma::decompressAlone(s.packed, err);
        out = r ? r->size() : 0;
        benchmark::DoNotOptimize(r);
    }
    ratio.report(state, benchfloor::memcpyNs(out));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Synthetic_BareDecompress)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
