/*
 * Finds the running client's stage and root object and works out the stage fit. The lookups ask
 * the injector at each call, so they follow the client as it comes and goes, while setup leaves
 * its result in class-level values.
 */
#include "game/ground/KelConstant.h"

#include "game/ground/KelRootClass.h"
#include "game/ground/RunningClient.h"
#include "runtime/display/Stage.h"

namespace game {

rt::Stage* KelConstant::nativeStage() { return ofRunningClient<rt::Stage>("nativeStage"); }

KelRootClass* KelConstant::currnetAppRoot() {
    KelMainClass* main = ofRunningClient<KelMainClass>();
    // The root is reached as the main object's parent, so this is also null before the main object
    // has been added to a root.
    return main ? dynamic_cast<KelRootClass*>(main->parent()) : nullptr;
}

StageMetrics KelConstant::compute(double screenWidth, double screenHeight, std::int32_t designWidth,
                                  std::int32_t designHeight, std::int32_t hdWidth, bool pullUp) {
    return rt::StageFit::compute(screenWidth, screenHeight, designWidth, designHeight, hdWidth, pullUp);
}

StageMetrics KelConstant::setup(double screenWidth, double screenHeight, std::int32_t designWidth,
                                std::int32_t designHeight, std::int32_t hdWidth, bool pullUp) {
    StageMetrics m = compute(screenWidth, screenHeight, designWidth, designHeight, hdWidth, pullUp);
    scale = m.contentScale;
    StageWidth = m.stageWidth;
    StageHeight = m.stageHeight;
    return m;
}

}  // namespace game
