/*
 * Gives asset tests a temporary directory with helpers that create text and PNG files in it, plus
 * a loop on a manual clock. Relative names are resolved against the directory, and missing parent
 * folders are made on the way.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/loop/Clock.h"
#include "runtime/loop/Loop.h"
#include "runtime/render/ImageCodec.h"
#include "support/ScopedTempDir.h"

namespace assettest {

// A temp tree to load from, a manual clock and its loop.
struct Tree {
    testsupport::ScopedTempDir dir;
    rt::ManualClock clock;
    // Built from clock, so it must stay declared after it.
    rt::Loop loop{clock};

    std::filesystem::path path(const std::string& rel) const { return dir.path() / rel; }
    std::filesystem::path write(const std::string& rel, const std::string& text) const {
        auto p = path(rel);
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // A w by h PNG of one colour (0xRRGGBBAA).
    std::filesystem::path png(const std::string& rel, int w, int h, std::uint32_t rgba) const {
        auto p = path(rel);
        std::filesystem::create_directories(p.parent_path());
        std::vector<std::uint8_t> px;
        // Bytes go in from the top down: 0x11223344 becomes 11 22 33 44 for each pixel.
        for (int i = 0; i < w * h; ++i)
            px.insert(px.end(), {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8),
                                 std::uint8_t(rgba)});
        rt::ImageCodec::savePng(w, h, px, p.string());
        return p;
    }
    std::string read(const std::filesystem::path& p) const {
        // A file that can't be opened reads as an empty string.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

}  // namespace assettest
