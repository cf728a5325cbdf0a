#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "game/manager/CsvManager.h"
#include "BuildPaths.h"

namespace devdata {

inline std::filesystem::path csvDir() { return std::filesystem::path(SOURCE_DIR) / "assets/bin-assets/pc/Csv"; }

// Table name (file name without extension) -> whole text, for every development table.
inline std::map<std::string, std::string> texts() {
    std::map<std::string, std::string> out;
    for (auto& e : std::filesystem::directory_iterator(csvDir())) {
        if (e.path().extension() != ".csv") continue;
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().stem().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

inline void loadTexts(game::CsvManager& csv) {
    for (auto& [name, text] : texts()) csv.analysisCsv(name, text);
}

// Hands these texts to `csv` whole in place of what it holds: a manager reads each table
// once, so changed tables go over as one packed set.
inline bool replaceAll(game::CsvManager& csv, const std::map<std::string, std::string>& texts) {
    game::CsvManager fresh;
    fresh.init();
    for (const auto& [name, text] : texts) fresh.analysisCsv(name, text);
    return csv.readByteArray(fresh.writeByteArray());
}

}  // namespace devdata
