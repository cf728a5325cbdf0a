/*
 * Reads named regions from XML into a sorted map and builds a Texture from the stored rectangle at
 * each lookup. Since the picture is joined in only then, setTexture() affects later lookups, while
 * textures already handed out keep their old base.
 */
#include "runtime/display/TextureAtlas.h"

#include <pugixml.hpp>

#include "runtime/log/Log.h"

namespace rt {

TextureAtlas::TextureAtlas(Texture texture, std::string_view xml, const std::string& source)
    : texture_(std::move(texture)) {
    pugi::xml_document doc;
    auto result = doc.load_buffer(xml.data(), xml.size());
    auto root = doc.child("TextureAtlas");
    // Both tests are needed: pugixml can report an error and still leave a partly built tree with
    // a root.
    if (!result || !root) {
        log("Wrong",
            "texture atlas " + source + " does not parse: " + (result ? std::string("no <TextureAtlas>") : result.description()),
            kWrongPriority);
        return;
    }
    parsed_ = true;
    imagePath_ = root.attribute("imagePath").as_string();
    for (auto sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        // A missing attribute reads as 0.
        Rectangle r{sub.attribute("x").as_float(), sub.attribute("y").as_float(), sub.attribute("width").as_float(),
                    sub.attribute("height").as_float()};
        if (r.width < 0 || r.height < 0) {
            log("Wrong", "texture atlas " + source + ": negative size of " + name, kWrongPriority);
            continue;
        }
        std::optional<Rectangle> frame;
        // Both frame sizes must be present; a missing frameX or frameY counts as 0.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight"))
            frame = Rectangle{sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(),
                              sub.attribute("frameWidth").as_float(), sub.attribute("frameHeight").as_float()};
        addRegion(name, r, frame);
    }
}

void TextureAtlas::addRegion(const std::string& name, Rectangle region, std::optional<Rectangle> frame) {
    // A repeated name replaces the earlier region.
    regions_[name] = {region, frame};
}

Texture TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    if (it == regions_.end()) return {};
    if (!texture_.valid()) return {};
    // Regions are relative to the atlas texture, which may itself be a sub-region.
    Rectangle r = it->second.region;
    // With the atlas itself at (100, 50) in its base, a region at (8, 4) becomes (108, 54).
    r.x += texture_.region().x;
    r.y += texture_.region().y;
    return Texture(texture_.base(), r, it->second.frame);
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    // Map order is by character, so "run_10" comes before "run_2"; numbered frames need leading
    // zeros to play in order.
    for (auto& [name, _] : regions_)
        if (std::string_view(name).starts_with(prefix)) out.push_back(name);
    return out;
}

std::vector<Texture> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<Texture> out;
    for (auto& n : getNames(prefix)) out.push_back(getTexture(n));
    return out;
}

}  // namespace rt
