// The packed table object is outside input: the AMF3 reader and the table loader on top
// of it must fail cleanly on anything.
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "driver/SeedEdit.h"
#include "game/manager/CsvManager.h"
#include "runtime/archive/Amf3Document.h"
#include "runtime/archive/Lzma.h"
#include "runtime/log/Log.h"

namespace {

// Walks every node once; references may form cycles.
void walk(const rt::Amf3Document& d, rt::Amf3Document::Id id, std::set<rt::Amf3Document::Id>& seen) {
    if (!seen.insert(id).second) return;
    (void)d.text(id).size();
    (void)d.number(id);
    for (auto e : d.elements(id)) walk(d, e, seen);
    for (auto& m : d.members(id)) {
        (void)d.name(m).size();
        walk(d, m.value, seen);
    }
}

// A valid packed object of two tables: integers of one to four bytes, negatives, new and
// repeated texts, empty and missing ones. Edited or cut short, it reaches the row reader.
const std::vector<std::uint8_t>& tablesSeed() {
    static const std::vector<std::uint8_t> seed = [] {
        game::CsvManager csv;
        csv.analysisCsv("Guide",
                        "c\r\nt\r\nID,NextID,Message,Condition,Goto\r\n"
                        "1,2,hello,,-1\r\n2,300,hello,Level:3,16384\r\n3,2097152,\"a,b\",0,-268435456\r\n");
        csv.analysisCsv("Levelup", "c\r\nt\r\nLv,ExpReq\r\n1,100\r\n2,250000\r\n");
        std::string error;
        return *rt::Lzma::decompressAlone(csv.writeByteArray(), error);
    }();
    return seed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (rt::setLogSink([](const rt::LogLine&) {}), true);
    (void)quiet;
    std::vector<std::uint8_t> bytes(data, data + size);
    rt::Amf3Document doc;
    std::string error;
    if (doc.parse(bytes, error)) {
        std::set<rt::Amf3Document::Id> seen;
        walk(doc, doc.root(), seen);
    }
    // A prefix that makes most inputs reach the table loader: {"[class Levelup]": <input>}.
    std::vector<std::uint8_t> wrapped = {0x0A, 0x0B, 0x01, 0x1F};
    for (char c : std::string_view("[class Levelup]")) wrapped.push_back(std::uint8_t(c));
    wrapped.insert(wrapped.end(), data, data + size);
    wrapped.push_back(0x01);
    game::CsvManager csv;
    csv.readAmf3(bytes);
    csv.readAmf3(wrapped);
    if (size >= 2) {
        const auto& seed = tablesSeed();
        const std::string_view seedText(reinterpret_cast<const char*>(seed.data()), seed.size());
        const std::string edited = fuzz::editSeed(seedText, data, size, 4);
        csv.readAmf3(std::span(reinterpret_cast<const std::uint8_t*>(edited.data()), edited.size()));
        const std::size_t cut = (std::size_t(data[0]) << 8 | data[1]) % seed.size();
        csv.readAmf3(std::span(seed.data(), cut));
    }
    return 0;
}
