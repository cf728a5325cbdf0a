#pragma once
// A headless picture written next to the test's output and read back at named points.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "runtime/render/HeadlessRenderBackend.h"
#include "runtime/render/ImageCodec.h"

namespace testsupport {

struct PixelProbe {
    const char* what;
    int x, y;
    std::uint32_t colour;  // 0xRRGGBB
};

// Saves the picture as `file` in the test temp folder (named in every failure, to look at).
inline void expectPixels(const rt::HeadlessRenderBackend& b, const std::string& file,
                         std::initializer_list<PixelProbe> probes) {
    const std::string shot = ::testing::TempDir() + "/" + file;
    rt::ImageCodec::savePng(b.width(), b.height(), b.pixels(), shot);
    for (const auto& p : probes) EXPECT_EQ(b.pixel(p.x, p.y) >> 8, p.colour) << p.what << " in " << shot;
}

}  // namespace testsupport
