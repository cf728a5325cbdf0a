#pragma once
#include <cstdint>

namespace rt {
class Stage;
}

namespace game {

class KelRootClass;

// The logical stage: the design surface held whole, grown along one axis to the
// screen's aspect ratio.
struct StageMetrics {
    double fit = 1;             // min(screen width / design width, screen height / design height)
    std::int32_t scale = 1;     // content scale: 2 when the viewport is wider than the HD width
    double stageWidth = 720;    // logical stage in points: screen size / fit
    double stageHeight = 1280;
    double viewportX = 0, viewportY = 0, viewportWidth = 0, viewportHeight = 0;  // pixels
    double engineStageWidth = 720;  // the engine stage: viewport / fit
    double engineStageHeight = 1280;
};

// Class-level values written once when the display engine starts.
class KelConstant {
public:
    KelConstant() = delete;

    static inline std::int32_t scale = 1;
    static inline double StageWidth = 720;
    static inline double StageHeight = 1280;
    // The native stage (screen pixels) and the engine's root object, set at engine start.
    static inline rt::Stage* nativeStage = nullptr;
    static inline KelRootClass* currnetAppRoot = nullptr;

    // With pullUp the viewport is the whole screen; without, the design size fitted
    // whole and centred. A zero or negative screen side gives the design size as is.
    static StageMetrics compute(double screenWidth, double screenHeight, std::int32_t designWidth,
                                std::int32_t designHeight, std::int32_t hdWidth = 480, bool pullUp = false);
    // compute, then write scale, StageWidth and StageHeight.
    static StageMetrics setup(double screenWidth, double screenHeight, std::int32_t designWidth,
                              std::int32_t designHeight, std::int32_t hdWidth = 480, bool pullUp = false);
};

}  // namespace game
