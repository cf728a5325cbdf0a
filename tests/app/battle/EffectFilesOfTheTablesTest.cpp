// Every effect the development tables name has an effect file in the development tree, in
// the effect-file layout, with frames.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "game/skill/effect/EffectData.h"
#include "game/skill/effect/EffectFile.h"
#include "runtime/assets/AtomicFile.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/render/ImageCodec.h"

namespace {

// The cells of the named columns of a table file (row 3 holds the column names).
std::vector<std::string> cells(const std::string& table, const std::vector<std::string>& columns) {
    // Returns the data cells of the named columns, one whole column after another in the order
    // asked for. A file that cannot be opened gives no lines, so the result is then empty rather
    // than an error, and the caller has to test for that.
    std::ifstream in(std::string(DEFAULT_APP_DIR) + "/bin-assets/pc/Csv/" + table + ".csv");
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> row;
        std::stringstream s(line);
        // A comma at the end of a line adds no empty last cell: "a,b," gives two cells, so a row
        // may be shorter than the name row.
        for (std::string c; std::getline(s, c, ',');) row.push_back(c);
        rows.push_back(row);
    }
    std::vector<std::string> out;
    if (rows.size() < 3) return out;
    // Data starts at index 3, after the names at index 2. A row too short to reach column c is
    // skipped, and a name the table does not have adds nothing.
    for (const auto& name : columns)
        for (std::size_t c = 0; c < rows[2].size(); ++c)
            if (rows[2][c] == name)
                for (std::size_t r = 3; r < rows.size(); ++r)
                    if (c < rows[r].size()) out.push_back(rows[r][c]);
    return out;
}

}  // namespace

TEST(EffectFilesOfTheTables, EveryNamedEffectHasAFileWithFrames) {
    std::set<std::string> models;
    for (const auto& cell : cells("Skill", {"CastingEffe", "FlightEffe", "HitEffe"}))
        models.insert(std::string(game::EffectData::modelOf(cell)));
    for (const auto& cell : cells("Buff", {"Efficiency", "End"}))
        models.insert(std::string(game::EffectData::modelOf(cell)));
    std::erase_if(models, [](const std::string& m) { return m.empty() || m == "0" || m.find("mc_") != std::string::npos; });
    // Without this floor, tables that could not be read would leave the set empty, and the loop
    // below would pass having checked nothing.
    ASSERT_GE(models.size(), 10u);
    for (const auto& m : models) {
        SCOPED_TRACE(m);
        std::string error;
        auto bytes = rt::AtomicFile::read(std::string(DEFAULT_APP_DIR) + "/bin-assets/pc/Asset/Skill/" + m + ".atf",
                                          1 << 24, error);
        ASSERT_TRUE(bytes) << error;
        std::string why;
        auto file = game::EffectFile::split(*bytes, why);
        ASSERT_TRUE(file) << why;
        auto picture = rt::ImageCodec::decode({file->texture.begin(), file->texture.end()}, m);
        ASSERT_TRUE(picture);
        rt::TextureAtlas atlas(rt::Texture(picture), file->xml, m);
        EXPECT_TRUE(atlas.parsed());
        EXPECT_GE(atlas.size(), 2u);
    }
}
