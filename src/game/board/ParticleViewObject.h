#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/ViewObject.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Texture.h"
#include "runtime/signal/Connection.h"

namespace rt {
class AssetManager;
}

namespace game {

class ModelData;

// One burst cell: plays a cleared tile's effect, turned toward its cleared neighbours.
class ParticleViewObject : public ViewObject {
public:
    static constexpr double kFps = 24;

    // Makes the transparent additive clip of "S_NONE" on first use.
    void initData(ModelData* board, rt::AssetManager* assets);
    void setBorn(int c, int r);
    // Plays "S_" + effect once; `mask` of the cleared neighbours: 1 below, 2 right, 4 above, 8 left.
    void playSkill(const std::string& effect, int mask);
    void removeFromParent();

    std::int32_t col = 0;
    std::int32_t row = 0;
    std::int32_t count = 0;  // the mask of the current burst
    rt::MovieClip* clip() const { return clip_.get(); }
    // The effect of the last burst ("NONE" before any).
    const std::string& effect() const { return loaded_; }

    // The rotation a mask bit points to: 1 -pi/2, 2 pi, 4 pi/2, 8 0.
    static double directionOf(int bit);

private:
    const std::vector<rt::Texture>& frames(const std::string& name);
    void load(const std::vector<rt::Texture>& frames);
    void onFrame();
    void onEnd();

    ModelData* board_ = nullptr;
    rt::AssetManager* assets_ = nullptr;
    std::shared_ptr<rt::MovieClip> clip_;
    std::string loaded_;
    rt::Connection frame_, end_, clock_;
};

}  // namespace game
