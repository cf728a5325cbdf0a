/*
 * Numeric helpers for wrapping to 32 bits, clamping and linear mapping, with the composite
 * functions built on Interpolate() and Trim().
 */
#include "game/utils/MathUtils.h"

#include <cmath>

namespace game {

std::int32_t MathUtils::ToInt32(double value) {
    if (value > -2147483649.0 && value < 2147483648.0) return static_cast<std::int32_t>(value);  // cuts toward zero
    // NaN fails both comparisons above and ends here as 0, as do the infinities.
    if (!std::isfinite(value)) return 0;
    // Wraps modulo 2^32 into the signed range: 4294967297 gives 1 and 3000000000 gives
    // -1294967296.
    double m = std::fmod(std::trunc(value), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    if (m >= 2147483648.0) m -= 4294967296.0;
    return static_cast<std::int32_t>(m);
}

double MathUtils::Interpolate(double inA, double inB, double value, double outA, double outB) {
    // Equal input bounds would divide by zero.
    if (inA == inB) return outA;
    return outA + (outB - outA) * (value - inA) / (inB - inA);
}

double MathUtils::Trim(double value, double min, double max) {
    if (value > max) value = max;
    // Applied last, so min wins if the bounds are crossed.
    if (value < min) value = min;
    return value;
}

std::int32_t MathUtils::TrimInt(std::int32_t value, std::int32_t min, std::int32_t max) {
    if (value > max) value = max;
    if (value < min) value = min;
    return value;
}

double MathUtils::InterpolateTrim(double inA, double inB, double value, double outMin, double outMax) {
    return Trim(Interpolate(inA, inB, value, outMin, outMax), outMin, outMax);
}

double MathUtils::Trapezoid(double startX, double peakX1, double peakX2, double endX, double startY, double peakY,
                            double value) {
    // With x points 0, 10, 20, 30 and y from 0 to 1, both 5 and 25 give 0.5, and 10 to 20 gives 1.
    if (value <= startX || value >= endX) return startY;
    if (value >= peakX1 && value <= peakX2) return peakY;
    if (value < peakX1) return Interpolate(startX, peakX1, value, startY, peakY);
    return Interpolate(peakX2, endX, value, peakY, startY);
}

}  // namespace game
