#pragma once
#include <cstdint>

namespace game {

// Number helpers: linear mapping, clamping, a trapezoid profile and the 32-bit cut.
class MathUtils {
public:
    // A real number stored as a signed 32-bit integer: the fraction cut toward zero, then
    // wrapped to 32 bits; not a number or an infinity gives 0.
    static std::int32_t ToInt32(double value);
    // outA + (outB - outA) * (value - inA) / (inB - inA), unclamped; outA when inA == inB.
    static double Interpolate(double inA, double inB, double value, double outA, double outB);
    // Above max becomes max; then below min becomes min (so min wins when min > max).
    static double Trim(double value, double min, double max);
    static std::int32_t TrimInt(std::int32_t value, std::int32_t min, std::int32_t max);
    // Interpolate, then Trim to [outMin, outMax].
    static double InterpolateTrim(double inA, double inB, double value, double outMin, double outMax);
    // startY outside (startX, endX), peakY on [peakX1, peakX2], linear ramps between.
    static double Trapezoid(double startX, double peakX1, double peakX2, double endX, double startY, double peakY,
                            double value);
};

}  // namespace game
