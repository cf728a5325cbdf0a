// The packed table object is outside input: the AMF3 reader and the table loader on top
// of it must fail cleanly on anything.
#include <cstdint>
#include <set>
#include <vector>

#include "game/manager/CsvManager.h"
#include "runtime/archive/Amf3Document.h"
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
    return 0;
}
