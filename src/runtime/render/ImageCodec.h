#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/TextureAtlas.h"
#include "runtime/display/TextureData.h"

namespace rt {

// PNG and JPEG to RGBA pictures (no other format is decoded), and RGBA to PNG. Failures are
// logged on "Wrong" naming the file and give null / false; nothing throws.
class ImageCodec {
public:
    static std::shared_ptr<TextureData> decode(const std::vector<std::uint8_t>& bytes, const std::string& source);
    static std::shared_ptr<TextureData> loadFile(const std::string& path);
    static bool savePng(const TextureData& picture, const std::string& path);
    static bool savePng(int width, int height, const std::vector<std::uint8_t>& rgba, const std::string& path);
    // An atlas from its XML file; the picture is the file named by imagePath, next to it.
    // A missing picture leaves an atlas whose textures draw nothing.
    static TextureAtlas loadAtlas(const std::string& xmlPath);
};

}  // namespace rt
