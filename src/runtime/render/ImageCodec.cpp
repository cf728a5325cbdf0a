#include "runtime/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "runtime/log/Log.h"

namespace rt {

namespace {
std::shared_ptr<TextureData> fromSurface(SDL_Surface* s) {
    // A picture with alpha comes as bytes R,G,B,A already: its rows are taken as they are,
    // without a converted copy of the whole picture first (a large atlas is tens of MB).
    const bool rgbaAlready = s->format->format == SDL_PIXELFORMAT_ABGR8888;
    SDL_Surface* rgba = rgbaAlready ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> px(std::size_t(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[std::size_t(y) * rgba->w * 4], static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto t = std::make_shared<TextureData>(rgba->w, rgba->h, std::move(px));
    if (!rgbaAlready) SDL_FreeSurface(rgba);
    return t;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// The chunk structure of a PNG, checked before the image library reads it (which spins for
// seconds on a chunk that runs past the end): the header chunk first with a size the game
// can hold, every chunk inside the bytes, and the end chunk. Empty when it holds.
std::string pngFault(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint32_t kMaxSide = 16384;
    std::size_t at = 8;  // the signature, already recognised
    bool header = false;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const std::uint8_t* type = &bytes[at + 4];
        if (length > bytes.size() - at - 12) return "a chunk runs past the end";
        if (!header) {
            if (std::memcmp(type, "IHDR", 4) != 0 || length < 8) return "no header chunk first";
            const std::uint32_t w = bigEndian32(&bytes[at + 8]), h = bigEndian32(&bytes[at + 12]);
            if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
                return "size " + std::to_string(w) + "x" + std::to_string(h) + " out of range";
            header = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return {};
        at += 12 + std::size_t(length);
    }
    return "no end chunk";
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
    if (const std::string fault = type == std::string_view("PNG") ? pngFault(bytes) : std::string(); !fault.empty()) {
        SDL_RWclose(rw);
        log("Wrong", "picture " + source + " is a damaged PNG: " + fault, kWrongPriority);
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
