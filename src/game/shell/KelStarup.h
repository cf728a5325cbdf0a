#pragma once
#include <cstdint>

#include "game/ground/KelConstant.h"
#include "game/ground/KelRootClass.h"
#include "runtime/display/Sprite.h"
#include "runtime/signal/Connection.h"

namespace rt {
class DisplayEngine;
class Loop;
}  // namespace rt

namespace game {

// Base of GameMain, on the native stage; it starts the display engine.
class KelStarup : public rt::Sprite {
public:
    KelStarup(rt::Loop& loop, rt::DisplayEngine& engine);

    // Sizes the logical stage from the screen (the window on the desktop), starts the
    // engine's stage and, on a later turn, builds the root and starts `mainClass` in it.
    void initEngineWithSize(KelRootClass::MainFactory mainClass, std::int32_t designWidth, std::int32_t designHeight,
                            std::int32_t HDWidth = 480, bool debug = false, bool isPc = false, bool pullUp = false);

    rt::DisplayEngine& engine() const { return engine_; }
    const StageMetrics& metrics() const { return metrics_; }
    // Lost-GPU-context recovery: on everywhere but iOS.
    bool handleLostContext() const { return handleLostContext_; }

protected:
    rt::Loop& loop_;
    rt::DisplayEngine& engine_;

private:
    void createRoot(const KelRootClass::MainFactory& mainClass);
    StageMetrics metrics_;
    bool handleLostContext_ = true;
    std::shared_ptr<KelRootClass> root_;
};

}  // namespace game
