#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

// Named regions of one picture, from the common XML form:
// <TextureAtlas imagePath="…"><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>…
// A description that does not parse is logged with its source named and leaves the
// atlas without regions; a missing picture leaves regions whose textures draw nothing.
class TextureAtlas {
public:
    TextureAtlas() = default;
    // `source` names the description in log lines (its file path).
    TextureAtlas(Texture texture, std::string_view xml, const std::string& source = "atlas");

    bool parsed() const { return parsed_; }
    const std::string& imagePath() const { return imagePath_; }
    const Texture& texture() const { return texture_; }
    // Replaces the picture behind every region (the picture loaded after the description).
    void setTexture(Texture texture) { texture_ = std::move(texture); }

    void addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame = std::nullopt);
    bool has(const std::string& name) const { return regions_.count(name) > 0; }
    // Empty texture when the name is unknown.
    Texture getTexture(const std::string& name) const;
    // Names starting with `prefix`, sorted (clip frames "run_01", "run_02", …).
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::vector<Texture> getTextures(std::string_view prefix = {}) const;
    std::size_t size() const { return regions_.size(); }

private:
    struct Region {
        Rectangle region;
        std::optional<Rectangle> frame;
    };
    Texture texture_;
    std::string imagePath_;
    std::map<std::string, Region, std::less<>> regions_;
    bool parsed_ = false;
};

}  // namespace rt
