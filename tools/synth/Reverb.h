#pragma once
#include <vector>

namespace synth {

// A small room: four damped feedback combs in parallel, then two allpass diffusers.
class Reverb {
public:
    Reverb(float size, float damping, float wet);
    float Process(float x);

private:
    struct Line {
        std::vector<float> samples;
        std::size_t at = 0;
        float stored = 0;  // the comb's damped feedback
    };
    float Comb(Line& line, float x);
    static float Allpass(Line& line, float x);

    std::vector<Line> combs_, allpasses_;
    float feedback_, damping_, wet_;
};

}  // namespace synth
