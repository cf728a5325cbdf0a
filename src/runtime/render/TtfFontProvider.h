#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/FontProvider.h"

namespace rt {

// Glyphs through SDL_ttf. Faces are names mapped to font files (or font bytes held in
// memory); an unknown face, or one whose file cannot be read, uses the default font.
// Glyphs are rendered once per face, size and character and packed into shared pages,
// so a label's glyphs batch into one draw call.
// A character the face lacks (an emoji typed in chat) comes from the first fallback font
// that has it, on the face's baseline; where none has it a hollow box marks its place,
// so no character turns into a silent gap. Marks that only shape their neighbours
// (joiners, variation selectors, controls) stay invisible.
class TtfFontProvider final : public FontProvider {
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    // Pictographs and symbols (emoji among them), from the Debian package fonts-symbola.
    static constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
    // The game's font name, served by the default font file.
    static constexpr const char* kGameFontName = "方正粗圆简体";

    explicit TtfFontProvider(std::string defaultFontPath = kDefaultFontPath,
                             std::vector<std::string> fallbackFontPaths = {kFallbackFontPath});
    ~TtfFontProvider() override;
    TtfFontProvider(const TtfFontProvider&) = delete;
    TtfFontProvider& operator=(const TtfFontProvider&) = delete;

    // False (logged with the file named) when the file cannot be opened as a font.
    bool registerFontFile(const std::string& face, const std::string& path);
    // Family name of the font in `bytes` (empty and logged when not a font).
    std::string registerFontBytes(const std::string& face, std::vector<std::uint8_t> bytes, const std::string& source);
    bool defaultFontUsable();

    FontMetrics metrics(const std::string& face, int size) override;
    const Glyph* glyph(const std::string& face, int size, char32_t codepoint) override;
    std::size_t cachedGlyphs() const { return glyphs_.size(); }
    std::size_t pages() const { return pages_.size(); }
    std::int64_t pageBytes() const;

private:
    struct Source {
        std::string path;
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
        bool failed = false;
    };
    struct Page {
        std::shared_ptr<TextureData> data;
        int shelfX = 0, shelfY = 0, shelfH = 0;
    };
    void* font(const std::string& face, int size);  // TTF_Font*
    void* fallbackFont(const std::string& path, int size);  // TTF_Font*, null when unreadable
    // Renders `cp` of `font` into `g`, its picture `dy` points below the line's top.
    void render(void* font, char32_t cp, float dy, Glyph& g);
    void replacementMark(int size, float ascent, Glyph& g);
    const Source* sourceOf(const std::string& face);
    Texture pack(int w, int h, const std::uint8_t* rgba, int pitch);

    std::string defaultPath_;
    std::vector<std::string> fallbackPaths_;
    std::map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, void*> fonts_;  // keyed by resolved path/bytes id
    std::map<std::string, bool> reported_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::map<std::string, std::uint32_t> faceIds_;
    std::vector<Page> pages_;
    bool ttfReady_ = false;
};

}  // namespace rt
