#include "engine/math/DetMath.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979311600e+00;
constexpr double kHalfPi = 1.57079632679489655800e+00;
constexpr double kQuarterPi = 7.85398163397448278999e-01;
// pi/2 split so that k * kHalfPiHigh is exact for the quadrants a float can name.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
constexpr double kTanEighthPi = 4.14213562373095145475e-01;

// Taylor series on |r| <= pi/4, far past float precision.
double SinSeries(double r) {
    const double r2 = r * r;
    double term = r, sum = r;
    for (int n = 1; n <= 10; ++n) {
        term = -term * r2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double CosSeries(double r) {
    const double r2 = r * r;
    double term = 1, sum = 1;
    for (int n = 1; n <= 10; ++n) {
        term = -term * r2 / double((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// Round half away from zero with plain arithmetic, not the current rounding mode.
double Nearest(double v) { return v >= 0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5); }

// The quadrant of a whole k, 0 to 3. The integer path serves every angle the game meets and
// is the same to the bit as the remainder, which is a slow library call; past 2^53 only the
// remainder holds k.
int Quadrant(double k) {
    if (std::fabs(k) < 0x1p53) return int(static_cast<long long>(k) & 3);
    return int(static_cast<long long>(std::fmod(k, 4.0) + 4) % 4);
}

}  // namespace

void DetMath::SinCosDouble(double x, double& s, double& c) {
    const double k = Nearest(x * kTwoOverPi);
    const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    const double rs = SinSeries(r), rc = CosSeries(r);
    switch (Quadrant(k)) {
        case 0: s = rs, c = rc; break;
        case 1: s = rc, c = -rs; break;
        case 2: s = -rs, c = -rc; break;
        default: s = -rc, c = rs; break;
    }
}

float DetMath::Sin(float x) {
    if (!std::isfinite(x)) return x - x;
    if (x == 0) return x;  // keeps the sign of -0
    double s = 0, c = 0;
    SinCosDouble(x, s, c);
    return float(s);
}

float DetMath::Cos(float x) {
    if (!std::isfinite(x)) return x - x;
    double s = 0, c = 0;
    SinCosDouble(x, s, c);
    return float(c);
}

void DetMath::SinCos(float x, float& s, float& c) {
    if (!std::isfinite(x)) {
        s = c = x - x;
        return;
    }
    double ds = 0, dc = 0;
    SinCosDouble(x, ds, dc);
    s = x == 0 ? x : float(ds);
    c = float(dc);
}

// atan on [0, inf): past 1 through pi/2 - atan(1/t), past tan(pi/8) through
// pi/4 + atan((t - 1) / (t + 1)), then the series on |t| <= tan(pi/8).
double DetMath::Atan(double t) {
    if (t > 1) return kHalfPi - Atan(1 / t);
    double base = 0;
    if (t > kTanEighthPi) {
        base = kQuarterPi;
        t = (t - 1) / (t + 1);
    }
    const double t2 = t * t;
    double power = t, sum = t;
    for (int n = 1; n <= 18; ++n) {
        power = -power * t2;
        sum += power / double(2 * n + 1);
    }
    return base + sum;
}

float DetMath::Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (y == 0) return std::signbit(x) ? float(std::copysign(kPi, double(y))) : y;
    if (x == 0) return float(std::copysign(kHalfPi, double(y)));
    if (std::isinf(x) || std::isinf(y)) {
        const double a = std::isinf(x) ? (std::isinf(y) ? (x > 0 ? kQuarterPi : 3 * kQuarterPi) : (x > 0 ? 0 : kPi))
                                       : kHalfPi;
        return float(std::copysign(a, double(y)));
    }
    const double a = Atan(std::fabs(double(y) / double(x)));
    const double angle = x > 0 ? a : kPi - a;
    return float(std::copysign(angle, double(y)));
}

}  // namespace engine
