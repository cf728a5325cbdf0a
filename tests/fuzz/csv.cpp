// Table texts from files are outside input: the parser and the lookups must never crash.
#include <cstdint>
#include <string_view>

#include "game/manager/CsvManager.h"
#include "game/model/csvData/Gamemsg.h"
#include "game/model/csvData/Hero.h"
#include "game/model/csvData/Treasure.h"
#include "runtime/log/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    if (size == 0) return 0;
    static const char* names[] = {"Hero", "gamemsg", "TREASURE", "nosuch"};
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    game::CsvManager csv;
    csv.analysisCsv(names[data[0] % 4], text);
    // Inputs this short rarely carry CR LF; feed an LF-to-CR-LF copy too.
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    csv.analysisCsv("Gamemsg", crlf);
    csv.analysisCsv("Hero", crlf);
    csv.getAppointData<game::Hero>("HeroID", "1");
    csv.getAppointData<game::Hero>(1, 1);
    csv.getAppointData<game::Gamemsg>("Test", 0);
    csv.getAppointData<game::Treasure>(4, 0);
    if (const auto* rows = csv.getTargetArr<game::Gamemsg>())
        for (const auto& r : *rows) (void)r.Test().size();
    return 0;
}
