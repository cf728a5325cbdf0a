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

}  // namespace devdata
