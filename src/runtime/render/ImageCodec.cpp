#include "runtime/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/log/Log.h"

namespace rt {

namespace {
std::shared_ptr<TextureData> fromSurface(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> px(std::size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[std::size_t(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto t = std::make_shared<TextureData>(rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    return t;
}
}  // namespace

std::shared_ptr<TextureData> ImageCodec::decode(const std::vector<std::uint8_t>& bytes, const std::string& source) {
    if (bytes.empty()) {
        log("Wrong", "picture " + source + " is empty", kWrongPriority);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // Pictures come from the asset tree and the network: only the formats the game ships
    // are read, so the other loaders of SDL_image (SVG, XCF, ...) never see outside bytes.
    const char* type = !rw ? nullptr : IMG_isPNG(rw) ? "PNG" : IMG_isJPG(rw) ? "JPG" : nullptr;
    if (rw && !type) {
        SDL_RWclose(rw);
        log("Wrong", "picture " + source + " is neither PNG nor JPEG", kWrongPriority);
        return nullptr;
    }
    SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!s) {
        log("Wrong", "picture " + source + " cannot be decoded: " + IMG_GetError(), kWrongPriority);
        return nullptr;
    }
    auto t = fromSurface(s);
    SDL_FreeSurface(s);
    if (!t) log("Wrong", "picture " + source + " cannot be converted", kWrongPriority);
    return t;
}

std::shared_ptr<TextureData> ImageCodec::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Wrong", "picture " + path + " cannot be read", kWrongPriority);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decode(bytes, path);
}

bool ImageCodec::savePng(int width, int height, const std::vector<std::uint8_t>& rgba, const std::string& path) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * height * 4) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) log("Wrong", "picture " + path + " cannot be written: " + IMG_GetError(), kWrongPriority);
    return ok;
}

bool ImageCodec::savePng(const TextureData& picture, const std::string& path) {
    return savePng(picture.width(), picture.height(), picture.pixels(), path);
}

TextureAtlas ImageCodec::loadAtlas(const std::string& xmlPath) {
    std::ifstream in(xmlPath, std::ios::binary);
    if (!in) {
        log("Wrong", "texture atlas " + xmlPath + " cannot be read", kWrongPriority);
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    TextureAtlas atlas(Texture{}, ss.str(), xmlPath);
    if (!atlas.parsed()) return atlas;
    if (atlas.imagePath().empty()) {
        log("Wrong", "texture atlas " + xmlPath + " names no picture", kWrongPriority);
        return atlas;
    }
    std::filesystem::path image = std::filesystem::path(atlas.imagePath());
    // The picture sits beside its description; a path leaving that folder is refused.
    if (image.is_absolute() || atlas.imagePath().find("..") != std::string::npos ||
        atlas.imagePath().find('\\') != std::string::npos) {
        log("Wrong", "texture atlas " + xmlPath + " names a picture outside its folder: " + atlas.imagePath(),
            kWrongPriority);
        return atlas;
    }
    auto full = (std::filesystem::path(xmlPath).parent_path() / image).string();
    if (auto data = loadFile(full)) atlas.setTexture(Texture(data));
    return atlas;
}

}  // namespace rt
