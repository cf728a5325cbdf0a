/*
 * Exports textures held by the asset manager as PNG files. The write method checks the name,
 * creates the folder and gathers the textures of the atlases found for that name, or looks up a
 * single texture when there are none. Each one passes through picture, which copies its pixels
 * into a fresh image, and then to the PNG encoder. A texture that is refused or gives no picture
 * is skipped and the rest go on.
 */
#include "game/manager/TextureWriter.h"

#include <cmath>

#include "game/ground/FileManager.h"
#include "runtime/assets/AssetManager.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TextureData.h"
#include "runtime/log/Log.h"
#include "runtime/render/ImageCodec.h"
#include "runtime/storage/FileSystem.h"

namespace game {

namespace fs = std::filesystem;

fs::path TextureWriter::folder(ConfigState& config) {
    return FileManager::directories(config).application / ".." / "src" / "bin-assets" / "Out";
}

bool TextureWriter::validName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

std::shared_ptr<rt::TextureData> TextureWriter::picture(const rt::Texture& t) {
    const int w = int(std::lround(t.width())), h = int(std::lround(t.height()));
    if (!t.valid() || w <= 0 || h <= 0) return nullptr;
    auto out = std::make_shared<rt::TextureData>(w, h);
    auto& px = out->mutablePixels();
    // The region says where the pixels lie in the source data, the placement where they go in the
    // full picture: a 10x10 region placed at (3, 2) in a 16x16 picture fills columns 3 to 12 and
    // rows 2 to 11.
    const rt::Rectangle r = t.region(), place = t.placement();
    for (int y = 0; y < int(r.height); ++y)
        for (int x = 0; x < int(r.width); ++x) {
            int dx = int(place.x) + x, dy = int(place.y) + y;
            if (dx < 0 || dy < 0 || dx >= w || dy >= h) continue;
            std::uint32_t p = t.data()->pixel(int(r.x) + x, int(r.y) + y);  // 0xRRGGBBAA
            // Four bytes per pixel, row by row: with w = 16, the pixel at (3, 2) starts at byte (2
            // * 16 + 3) * 4 = 140.
            std::size_t i = (std::size_t(dy) * w + dx) * 4;
            px[i] = std::uint8_t(p >> 24);
            px[i + 1] = std::uint8_t(p >> 16);
            px[i + 2] = std::uint8_t(p >> 8);
            px[i + 3] = std::uint8_t(p);
        }
    return out;
}

int TextureWriter::write(rt::AssetManager& assets, const std::string& name, const fs::path& folder) {
    if (!validName(name)) {
        rt::log("Wrong", "writeTexture: the name may hold only letters, digits, \"_\" and \"-\"", 5);
        return 0;
    }
    rt::FileSystem::createDirectories(folder);
    int written = 0;
    auto one = [&](const std::string& textureName, const rt::Texture& t) {
        if (!validName(textureName)) {
            rt::log("Wrong", "writeTexture: texture name \"" + textureName + "\" is not allowed in a file name", 5);
            return;
        }
        auto pic = picture(t);
        if (!pic) return;
        if (rt::ImageCodec::savePng(*pic, (folder / (textureName + ".png")).string())) ++written;
    };
    auto atlases = assets.getTextureAtlasNames(name);
    for (auto& a : atlases)
        if (const auto* atlas = assets.getTextureAtlas(a))
            for (auto& n : atlas->getNames()) one(n, atlas->getTexture(n));
    // The fallback depends on atlas names being found, not on pictures having been written.
    if (atlases.empty()) {
        rt::Texture t = assets.getTexture(name);
        if (t) one(name, t);
        else rt::log("Wrong", "writeTexture: no atlas or texture named \"" + name + "\"", 5);
    }
    rt::log("start", "writeTexture: " + std::to_string(written) + " pictures in " + folder.string());
    return written;
}

}  // namespace game
