#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace rt {
class AssetManager;
class Texture;
class TextureData;
}  // namespace rt

namespace game {

struct ConfigState;

// The "writeTexture" console command's work: every texture of the atlases that belong
// to a name, or else the one texture of that name, written as <folder>/<texture>.png.
// Names (typed and from atlas files) may hold only letters, digits, "_" and "-", so a
// name can never reach outside the output folder.
class TextureWriter {
public:
    TextureWriter() = delete;

    // The client's output folder: its application directory + "/../src/bin-assets/Out/".
    static std::filesystem::path folder(ConfigState& config);

    static bool validName(std::string_view name);
    // Pictures written into `folder` (0 when nothing matched or the name is refused; logged).
    static int write(rt::AssetManager& assets, const std::string& name, const std::filesystem::path& folder);
    // The texture alone, in a picture of its width and height (trimmed frames restored).
    static std::shared_ptr<rt::TextureData> picture(const rt::Texture& texture);
};

}  // namespace game
