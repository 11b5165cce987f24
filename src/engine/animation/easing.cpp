/*
 * Maps a share of the time to a share of the way. Most shapes are written only in their `In` form:
 * Out turns one round, and InOut joins two half-size copies. Eased settles both ends before it
 * picks a shape.
 */
#include "engine/animation/easing.h"

#include "engine/base/math.h"

namespace tide {
namespace {

using Shape = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// 2 to the power of 10 is 1024, so this runs from 0 to exactly 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
// Negative up to about t = 0.63, by a tenth at the deepest: it draws back before it goes.
float Back(float t) { return t * t * (2.7f * t - 1.7f); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * 6.5f * kPi); }

// A fall and three hops, each a quarter as high as the one before.
float FallAndBounce(float t) {
    // x starts at the middle of an arch of half width 1. At t = 0.5 it is 2.375, so one arch is
    // passed: x becomes 0.375, the half width 0.5 and the result about 0.766.
    float x = t * 2.75f + 1;
    float halfWidth = 1;
    while (x > 2 * halfWidth && halfWidth > 0.125f) {
        x -= 2 * halfWidth;
        halfWidth /= 2;
    }
    return 1 - x * (2 * halfWidth - x);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // The shapes below see only what lies strictly between 0 and 1. The jump of Step to 1 happens
    // here.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return SmoothStep(0, 1, t);
        case Ease::Step: return 0;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutBounce: return FallAndBounce(t);
        case Ease::OutElastic: return Out(Elastic, t);
    }
    return t;
}

}  // namespace tide
