// Desktop client entry.
#include "runtime/log/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"

int main() {
    rt::SteadyClock clock;
    rt::Loop loop(clock);
    rt::log("start", "client starting");
    auto stop = loop.setTimeout(0, [&] { loop.quit(); });
    loop.run();
    rt::log("start", "client stopped");
    return 0;
}
