#pragma once

namespace tide {

// How a move spreads over its time. `In` starts gently, `Out` ends gently.
enum class Ease {
    Linear,
    Smooth,  // Glides through a run of keys without overshooting any; between just two it eases in and out.
    Step,    // Holds still and jumps at the end: a camera cut.
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// The share of the way covered after the share `t` of the time. Exactly 0 up to t = 0, and exactly 1 from t = 1.
float Eased(Ease ease, float t);

}  // namespace tide
