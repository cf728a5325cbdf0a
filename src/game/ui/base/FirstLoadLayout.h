#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// The text of the development tree's "FirstLoad" library as built into the client.
std::string_view firstLoadLayoutBuiltIn();

class GameAssetManager;
class KiroSprite;

// Layout sprites as views build them: from the layout library only, never a copy in code.
class FirstLoadLayout {
public:
    static constexpr const char* kLibrary = "FirstLoad";

    // `symbol` of the shared "FirstLoad" library of the main asset manager.
    static std::shared_ptr<KiroSprite> build(GameAssetManager* assets, const std::string& symbol);
    // `symbol` of `library`, from the first of `sources` that has the library. When none
    // has it: one "Wrong" line naming `who`, and an empty sprite of the symbol's name (a
    // missing symbol the library reports itself, and builds its placeholder). Never null.
    static std::shared_ptr<KiroSprite> build(std::initializer_list<GameAssetManager*> sources,
                                             const std::string& library, const std::string& symbol,
                                             const std::string& who);
};

}  // namespace game
