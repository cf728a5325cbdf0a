// CPU cost of one frame of the activity hub while its pages scroll: the card flip, the
// buy-gold page and four exchange pages, the page list moved on by a step each frame (its
// rows handed from page to page as they leave and enter the view, the strip following),
// the whole client headless on the development tree, no pixels. The aim is under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchClient.h"
#include "game/components/FendraList.h"
#include "game/ui/Screen/ActiveScreen/ActiveScreen.h"

using namespace game;

namespace {

void BM_ActiveHubFrameWhilePaging(benchmark::State& state) {
    benchclient::BenchClient client;
    if (!client.ui) {
        state.SkipWithError("the client did not start");
        return;
    }
    UserData& user = client.user();
    for (std::int32_t id : {100201, 100801, 100901, 101101}) {
        auto r = std::make_shared<SExchangeInfoToClient>();
        r->dwExchangeID = id;
        r->dwOpenState = 1;
        user.listExchangeInfoToClient.push_back(r);
    }
    user.isGetExchangeInfo = true;  // the list came with the login: nothing is asked for
    auto* hub = client.show<ActiveScreen>();
    if (!hub || hub->pages().size() != 6 || !hub->pageList()) {
        state.SkipWithError("the hub did not come up with six pages (its layout missing?)");
        return;
    }
    FendraList& pages = *hub->pageList();
    const float end = pages.maxHorizontalScrollPosition();
    float x = 0;
    for (auto _ : state) {
        x += 24;
        if (x > end) x = 0;
        pages.setScrollPosition(x, 0);
        client.loop.advance(16);
        benchmark::DoNotOptimize(client.backend.triangles());
    }
    state.counters["pages"] = double(hub->pages().size());
}

}  // namespace

BENCHMARK(BM_ActiveHubFrameWhilePaging)->Unit(benchmark::kMicrosecond);
