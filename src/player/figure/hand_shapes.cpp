/*
 * Models both hands, each a lofted palm with four finger tubes and a thumb tube, either open or
 * clenched. ShapeHand builds the palm and fingers in the wrist's space and ties them, then begins
 * again in the thumb's space. That order matters, as Tie measures heights in the frame of the
 * latest Begin.
 */
#include "player/figure/figure_shapes.h"

namespace tide {
namespace {

constexpr float kKnuckles = -0.08f;
constexpr float kMiddleJoints = -0.115f;

struct Finger {
    float across, length, radius;
};
// From the little finger to the first.
constexpr Finger kFingers[] = {
    {-0.0255f, 0.056f, 0.0082f}, {-0.009f, 0.07f, 0.009f}, {0.0085f, 0.075f, 0.0093f}, {0.026f, 0.068f, 0.0092f}};

// `curl` is the angle of each of its two joints.
void ShapeFinger(SkinBuilder& skin, const Finger& finger, float curl, Vec3 color) {
    // An angle of 0 points straight down, and 95 folds towards +x. The z part fans the fingers
    // out, from -0.0765 for the little one to 0.078 for the first.
    const auto along = [&](float angle) { return Vec3(SinDegrees(angle), -CosDegrees(angle), finger.across * 3); };
    const Vec3 knuckle(0, kKnuckles, finger.across);
    const Vec3 middle = knuckle + along(curl) * (finger.length * 0.48f);
    const Vec3 last = along(2 * curl) * (finger.length * 0.52f);
    const float radius = finger.radius;
    // Starts 14 mm above the knuckle, inside the palm, so that no gap shows between them.
    skin.Tube({{knuckle + kUp * 0.014f, radius * 1.1f},
               {knuckle, radius * 1.08f},
               {middle, radius},
               {middle + last * 0.84f, radius * 0.86f},
               {middle + last * 0.97f, radius * 0.5f},
               {middle + last, 0}},
              1, 6, Plain(color), kForward);
}

void ShapeHand(SkinBuilder& skin, const Look& look, Side side, bool isFist) {
    const Vec3 color = look.skin.Rgb();
    // Half of the limb factor's departure from 1 reaches the hands: 1.2 gives 1.1.
    const float thickness = (1 + look.build.limbs) / 2;
    skin.Begin(Joint::Wrist, side, Scaled({thickness, 1, thickness}));
    const Outline palm{{{-0.088f, 0.003f, 0.028f},
                        {-0.076f, 0.0125f, 0.036f},
                        {-0.045f, 0.016f, 0.036f, 0.001f},
                        {-0.02f, 0.018f, 0.028f, 0.001f},
                        {0, 0.018f, 0.0225f},
                        {0.012f, 0.011f, 0.014f}}};
    skin.Loft(palm, {-0.088f, 0.012f}, 10, Plain(color));
    for (const Finger& finger : kFingers) ShapeFinger(skin, finger, isFist ? 95 : 0, color);
    // A curled finger doubles back, so height no longer tells how far along it a vertex lies: the
    // longest one's tip ends at y = -0.0385, above its knuckle at -0.08. The fist therefore
    // follows the wrist as one piece.
    if (isFist) {
        skin.Tie(Joint::Wrist);
    } else {
        skin.Tie(Joint::Wrist, {{Joint::Fingers, kKnuckles + 0.012f, kKnuckles - 0.012f},
                                {Joint::Tips, kMiddleJoints + 0.012f, kMiddleJoints - 0.012f}});
    }

    skin.Begin(Joint::Thumb, side, Scaled(thickness));
    skin.Tube({{{0, 0.008f, -0.008f}, 0.013f},
               {{0.004f, -0.014f, 0.016f}, 0.0135f},
               {{0.007f, -0.036f, 0.032f}, 0.0105f},
               {{0.009f, -0.055f, 0.041f}, 0.009f},
               {{0.0095f, -0.061f, 0.044f}, 0.005f},
               {{0.0095f, -0.062f, 0.0445f}, 0}},
              1, 6, Plain(color));
    skin.Tie(isFist ? Joint::Wrist : Joint::Thumb);
}

}  // namespace

void ShapeOpenHands(SkinBuilder& skin, const Look& look) {
    for (Side side : kSides) ShapeHand(skin, look, side, false);
}

void ShapeFists(SkinBuilder& skin, const Look& look) {
    for (Side side : kSides) ShapeHand(skin, look, side, true);
}

}  // namespace tide
