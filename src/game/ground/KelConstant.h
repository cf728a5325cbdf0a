#pragma once
#include <cstdint>

#include "runtime/display/StageFit.h"

namespace rt {
class Stage;
}

namespace game {

class KelRootClass;

// The logical stage: the design surface held whole, grown along one axis to the
// screen's aspect ratio (the runtime's stage fit).
using StageMetrics = rt::StageFit;

// Class-level values written once when the display engine starts.
class KelConstant {
public:
    KelConstant() = delete;

    static inline std::int32_t scale = 1;
    static inline double StageWidth = 720;
    static inline double StageHeight = 1280;
    // The running client's native stage (screen pixels) and engine root object, from its
    // context (thin wrappers over the injector); null while no client runs.
    static rt::Stage* nativeStage();
    static KelRootClass* currnetAppRoot();

    // With pullUp the viewport is the whole screen; without, the design size fitted
    // whole and centred. A zero or negative screen side gives the design size as is.
    static StageMetrics compute(double screenWidth, double screenHeight, std::int32_t designWidth,
                                std::int32_t designHeight, std::int32_t hdWidth = 480, bool pullUp = false);
    // compute, then write scale, StageWidth and StageHeight.
    static StageMetrics setup(double screenWidth, double screenHeight, std::int32_t designWidth,
                              std::int32_t designHeight, std::int32_t hdWidth = 480, bool pullUp = false);
};

}  // namespace game
