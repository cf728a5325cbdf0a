#pragma once
// The frame the placeholder generators share: `<tool> --out-dir <folder> <description.json>`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace devtools {

// "<tool>: <why>" on stderr; returns 1, the exit code of a refusal.
inline int refuse(const char* tool, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
    return 1;
}

using MakeFromDescription =
    std::function<int(const std::filesystem::path& outDir, const std::filesystem::path& input, const nlohmann::json& d)>;

// Reads the arguments and the description (a JSON object) and hands them to `make`. A
// field of the wrong type, which the JSON reader reports by throwing, is refused with a
// message rather than aborting the build step.
inline int runDescriptionTool(const char* tool, int argc, char** argv, const MakeFromDescription& make) {
    const std::string usage = std::string("usage: ") + tool + " --out-dir <folder> <description.json>";
    std::filesystem::path outDir, input;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out-dir" && i + 1 < argc) outDir = argv[++i];
        else if (!a.empty() && a[0] != '-') input = a;
        else return refuse(tool, usage);
    }
    if (outDir.empty() || input.empty()) return refuse(tool, usage);
    std::ifstream in(input, std::ios::binary);
    if (!in) return refuse(tool, "cannot read " + input.string());
    nlohmann::json d = nlohmann::json::parse(in, nullptr, false);
    if (d.is_discarded() || !d.is_object()) return refuse(tool, input.string() + ": not a JSON object");
    try {
        return make(outDir, input, d);
    } catch (const nlohmann::json::exception& e) {
        return refuse(tool, std::string("a field of the wrong type: ") + e.what());
    }
}

}  // namespace devtools
