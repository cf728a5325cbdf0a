#include "game/shell/KelStarup.h"

#include <sstream>

#include "game/ground/Mobile.h"
#include "runtime/display/DisplayEngine.h"
#include "runtime/log/Log.h"
#include "runtime/loop/Loop.h"

namespace game {

KelStarup::KelStarup(rt::Loop& loop, rt::DisplayEngine& engine) : loop_(loop), engine_(engine) {}

void KelStarup::initEngineWithSize(KelRootClass::MainFactory mainClass, std::int32_t designWidth,
                                   std::int32_t designHeight, std::int32_t HDWidth, bool debug, bool isPc,
                                   bool pullUp) {
    handleLostContext_ = !Mobile::isIOS();
    // On the desktop the window is the whole screen the game has, with isPc or without.
    (void)isPc;
    const double w = engine_.screenWidth(), h = engine_.screenHeight();
    metrics_ = KelConstant::setup(w, h, designWidth, designHeight, HDWidth, pullUp);
    engine_.start(metrics_);
    std::ostringstream out;
    out << "handleLostContext " << (handleLostContext_ ? "true" : "false") << ", scale " << KelConstant::scale
        << ", stage " << KelConstant::StageWidth << "x" << KelConstant::StageHeight;
    rt::log("start", out.str());
    (void)debug;  // engine statistics are not drawn in this build

    // The engine's root exists a moment later, as the GPU context does.
    loop_.post([weak = weak_from_this(), mainClass = std::move(mainClass)] {
        auto keep = weak.lock();
        if (!keep) return;  // start-up abandoned
        auto* self = static_cast<KelStarup*>(keep.get());
        self->createRoot(mainClass);
    });
}

void KelStarup::createRoot(const KelRootClass::MainFactory& mainClass) {
    {
        root_ = std::make_shared<KelRootClass>();
        engine_.stage()->addChild(root_);
        root_->start(mainClass);
    }
}

}  // namespace game
