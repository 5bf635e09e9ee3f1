#pragma once

namespace engine {

// Sine, cosine and arc tangent that give the same bits on every build: worked out in double
// precision with additions, multiplications and divisions alone (which IEEE 754 rounds the
// same everywhere), then rounded to float once. The C libraries of the desktop and of the
// browser build each round their own way in the last bit, and a last bit is enough for two
// runs of the same bridge to part.
class DetMath {
public:
    static float Sin(float x);
    static float Cos(float x);
    static void SinCos(float x, float& s, float& c);
    static float Atan2(float y, float x);

private:
    static void SinCosDouble(double x, double& s, double& c);
    static double Atan(double t);  // t >= 0
};

}  // namespace engine
