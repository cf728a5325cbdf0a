#pragma once
#include <memory>
#include <string>

namespace rt {
class Control;
}

namespace game {

class GameAssetManager;
class KiroSprite;

// The shared pop-up layouts of the "FirstLoad" layout library. When the library or the
// symbol is missing (a test without assets, a broken asset tree) a plain stand-in with the
// same child names and types is built, so the pop-up still works and can be read.
class FirstLoadLayout {
public:
    static constexpr const char* kLibrary = "FirstLoad";
    static std::shared_ptr<KiroSprite> build(GameAssetManager* assets, const std::string& symbol);
    // Builds the symbol as the view's content and sizes the view to it.
    static std::shared_ptr<KiroSprite> buildInto(rt::Control& view, GameAssetManager* assets, const std::string& symbol);
    // The stand-in alone.
    static std::shared_ptr<KiroSprite> standIn(const std::string& symbol);
};

}  // namespace game
