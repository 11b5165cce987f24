/*
 * Models a figure's clothed trunk, legs, shoes, arms and tank from the measurements and colours of
 * a Look. Most parts start as an outline, a stack of slices by height, which is thickened or
 * widened for the build and lofted into skin. Each part begins at a joint, adds its shapes and
 * then ties them to the joints that will move them, in that order. Shirt and shorts take their
 * size from the same pelvis, so they meet on any build.
 */
#include "engine/geometry/noise.h"
#include "player/figure/figure_shapes.h"

namespace tide {
namespace {

// Heights above the hips.
constexpr float kShirtHem = -0.005f;
constexpr float kCrewNeck = 0.458f;
constexpr float kHighCollar = 0.485f;

// Distances down the limbs.
constexpr float kLegSpacing = 0.078f;
constexpr float kCrotch = -0.085f;
constexpr float kKnee = -0.4f;
constexpr float kAnkle = -0.82f;
constexpr float kElbow = -0.255f;
constexpr float kWrist = -0.485f;
constexpr float kShoulderRadius = 0.046f;

// Degrees that the arms stand off the body in Prefabs/Figure/Arm.
constexpr float kArmSpread = 35;

constexpr float kTrimWidth = 0.02f;
// Skin goes this far up under a hem, and no further.
constexpr float kTuck = 0.015f;

// The body's picture shows the figure from the front and, beside that, from behind; each half covers this much.
constexpr float kPrintWidth = 0.5f;
constexpr float kPrintTop = 1.45f;
constexpr float kPrintHeight = 1.0f;

void MapPrint(SkinBuilder& skin) {
    skin.ForEachQuad([](std::span<Vertex> quad) {
        // Decided once for a whole quad, since corners sent to different halves would smear the
        // picture between them. The two views face opposite ways, so x is taken off on the front
        // and added behind: x = 0.1 gives u = 0.15 in front and 0.85 behind.
        const bool isFront = quad[0].normal.z + quad[2].normal.z > 0;
        for (Vertex& vertex : quad) {
            const float across = vertex.position.x / (2 * kPrintWidth);
            vertex.uv = {isFront ? 0.25f - across : 0.75f + across, (kPrintTop - vertex.position.y) / kPrintHeight};
        }
    });
}

Paint Trimmed(Vec3 color, Vec3 trim, float hem) {
    // Captured by value, because the paint is called after this function has returned. All below
    // the band is trim too, not only the band.
    return [=](float y, float) { return y < hem + kTrimWidth ? trim : color; };
}

// Works on its own copy, so one outline can serve for both skin and cloth. Heights are left alone:
// a thicker limb is no longer, and its joints stay where the ties expect them.
Outline Thickened(Outline outline, float factor) {
    for (Slice& slice : outline.slices) {
        slice.width *= factor;
        slice.depth *= factor;
    }
    return outline;
}

Slice Pelvis(const Look& look) {
    // Limbs are a factor about 1 and hips an amount to add. With limbs 1.1 and hips 0 the width is
    // 0.154 + 0.006 = 0.16.
    return {0, 0.154f + look.build.hips + (look.build.limbs - 1) * 0.06f, 0.1f + look.build.hips * 0.6f, -0.006f};
}

Outline TrunkOutline(const Look& look) {
    const Physique& b = look.build;
    const Slice pelvis = Pelvis(look);
    const float slack = look.top.slack;
    // The neck thickens half as fast as the limbs: limbs of 1.2 make it 1.1 times as thick.
    const float neck = 0.044f * (1 + b.limbs) / 2;
    // Belly and bust add the same amount to a slice's depth as to its forward shift, so the front
    // swells and the back stays put. At 0.15 a belly of 0.04 adds 0.02 to each: the front moves
    // out by 0.04 and the back by nothing. Slack ends below the chest, where the shirt fits
    // closely.
    return {{
        {kShirtHem, pelvis.width + 0.007f + slack * 0.4f, pelvis.depth + 0.009f + b.belly * 0.3f,
         -0.004f + b.belly * 0.3f},
        {0.07f, 0.137f + (b.hips + b.waist) * 0.55f + slack, 0.096f + b.waist * 0.3f + b.belly * 0.5f + slack * 0.5f,
         b.belly * 0.5f},
        {0.15f, 0.111f + b.waist + slack * 1.3f, 0.082f + b.waist * 0.4f + b.belly * 0.5f + slack * 0.8f,
         0.003f + b.belly * 0.5f},
        {0.225f, 0.119f + (b.waist + b.shoulders) * 0.5f + slack * 0.7f,
         0.089f + b.waist * 0.35f + b.belly * 0.25f + slack * 0.5f, 0.004f + b.belly * 0.25f},
        {0.295f, 0.132f + b.shoulders * 0.9f, 0.094f + b.shoulders * 0.35f + b.bust * 0.5f, 0.003f + b.bust * 0.5f},
        {0.365f, 0.139f + b.shoulders, 0.084f + b.shoulders * 0.35f, -0.002f},
        {0.41f, 0.134f + b.shoulders, 0.066f + b.shoulders * 0.25f, -0.006f},
        {0.436f, 0.104f + b.shoulders * 0.8f, 0.056f + b.shoulders * 0.2f, -0.007f},
        {0.452f, neck + 0.024f, neck + 0.008f, -0.007f},
        {0.466f, neck + 0.004f, neck + 0.002f, -0.006f},
        {kHighCollar, neck, neck, -0.005f},
    }};
}

void ShapeTrunk(SkinBuilder& skin, const Look& look) {
    constexpr int kSideCount = 20;
    const Outline trunk = TrunkOutline(look);
    const float collar = look.highCollar ? kHighCollar : kCrewNeck;
    // The trim starts at 0.465 under a high collar and at 0.447 under a crew neck. Both trims'
    // edges are among the loft's heights, where the paint changes.
    const float collarTrim = collar - (look.highCollar ? kTrimWidth : 0.011f);
    const Paint cloth = Trimmed(look.top.color.Rgb(), look.top.trim.Rgb(), kShirtHem);

    skin.Begin(Joint::Hips);
    skin.Loft(trunk, {kShirtHem, kShirtHem + kTrimWidth, collarTrim, collar}, kSideCount,
              [&](float y, float angle) { return y > collarTrim ? look.top.trim.Rgb() : cloth(y, angle); });
    // Must come before the hem is closed and the neck is added, or those plain surfaces would be
    // given places in the picture too.
    MapPrint(skin);
    skin.CloseBelow(trunk.At(kShirtHem), kSideCount, look.top.trim.Rgb());

    const float radius = trunk.At(kHighCollar).width - 0.005f;
    const Slice neckline = trunk.At(kCrewNeck);
    const Outline neck{{{kCrewNeck - 0.002f, neckline.width, neckline.depth, neckline.forward},
                        {0.472f, radius + 0.001f, radius + 0.001f, -0.005f},
                        {0.5f, radius - 0.002f, radius - 0.001f, -0.003f},
                        {0.57f, radius, radius + 0.004f, 0.002f}}};
    // A high collar hides the lower neck, so the skin starts only 0.01 below its top. Under a crew
    // neck it starts at 0.456, just inside the cloth.
    const float neckStart = look.highCollar ? 0.475f : neck.slices[0].y;
    skin.Loft(neck, {neckStart, 0.57f}, kSideCount / 2, Plain(look.skin.Rgb() * Vec3(0.95f, 0.89f, 0.86f)));
    // Each range is where the skin passes from one joint to the next, going up the trunk. The
    // head's starts at 0.49, where the neck's ends.
    skin.Tie(Joint::Hips, {{Joint::Belly, 0.02f, 0.14f},
                           {Joint::Chest, 0.16f, 0.3f},
                           {Joint::Neck, 0.445f, 0.49f},
                           {Joint::Head, 0.49f, 0.56f}});
}

Outline LegOutline() {
    return {{{kAnkle, 0.028f, 0.031f},
             {-0.76f, 0.028f, 0.031f},
             {-0.63f, 0.041f, 0.044f, -0.005f},
             {-0.52f, 0.051f, 0.056f, -0.01f},
             {-0.44f, 0.046f, 0.048f, -0.002f},
             {kKnee, 0.048f, 0.051f, 0.003f},
             {-0.36f, 0.051f, 0.054f, 0.003f},
             {-0.25f, 0.064f, 0.069f, 0.004f},
             {-0.14f, 0.073f, 0.079f, 0.002f},
             {kCrotch, 0.075f, 0.083f},
             {-0.04f, 0.075f, 0.083f},
             {0.01f, 0.075f, 0.083f},
             {0.07f, 0.075f, 0.083f}}};
}

// One leg of the shorts, which above the crotch widens into its half of the pelvis.
void ShapeShortsLeg(SkinBuilder& skin, const Look& look, const Outline& leg) {
    constexpr int kSideCount = 18;                 // One of them faces squarely outward.
    constexpr float kSeam = kLegSpacing + 0.012f;  // The halves overlap, or a stride would part them.
    const float hem = -look.bottom.length;
    const Slice pelvis = Pelvis(look);
    // Heights are from the thigh joint. Below -0.17 the ring is purely the leg's, above -0.055
    // purely the half pelvis, and at -0.1125 an even mix.
    const auto merged = [](float y) { return SmoothStep(kCrotch - 0.085f, kCrotch + 0.03f, y); };
    const auto point = [&](float y, float angle) {
        const float taper = 1 - 0.14f * SmoothStep(0, 0.09f, y);
        // The body's middle lies at x = kLegSpacing. Angles facing it are clamped flat onto the
        // seam, and the one facing straight out lands a full pelvis width from the middle: a width
        // of 0.154 gives x = 0.09 - 0.166 = -0.076 before the taper.
        const Vec3 half(kSeam + std::min(std::sin(angle), 0.0f) * (pelvis.width * taper + kSeam - kLegSpacing), y,
                        pelvis.forward + std::cos(angle) * pelvis.depth * taper);
        Vec3 mixed = glm::mix(leg.At(y).At(angle), half, merged(y));
        // A thick thigh or loose cloth could otherwise reach past the seam and show through the
        // other leg.
        mixed.x = std::min(mixed.x, kSeam);
        return mixed;
    };
    const Paint cloth = Trimmed(look.bottom.color.Rgb(), look.bottom.trim.Rgb(), hem);
    const auto paint = [&](float y, float angle) {
        // Eighteen sides are 20 degrees each, so 10 degrees either way of straight out picks just
        // one of them for the stripe.
        const bool isOuterSeam = std::abs(angle + kPi / 2) < kPi / kSideCount;
        return look.sideStripe && isOuterSeam ? look.bottom.trim.Rgb() : cloth(y, angle);
    };
    skin.Loft(leg.RingHeights({hem, hem + kTrimWidth, leg.slices.back().y}, skin.brush.detail), kSideCount, point,
              paint);

    // Lit as one round garment, with no crease down the seam.
    const float legTop = skin.brush.frame[3].y;
    for (Vertex& vertex : skin.Vertices()) {
        // Measured from the body's midline and not from the leg's, so that both halves get
        // matching normals where they meet. Height is dropped and x halved, as the garment is
        // wider than it is deep.
        const Vec3 outward = Normalized((vertex.position - Vec3(skin.brush.frame[3].z) * kForward) * Vec3(0.5f, 0, 1));
        // Vertices are already in the figure's space, while merged wants heights from the thigh
        // joint, hence the subtraction. Below the blend the leg keeps its own normals.
        vertex.normal = Normalized(glm::mix(vertex.normal, outward, merged(vertex.position.y - legTop)));
    }
    MapPrint(skin);
    skin.CloseBelow(leg.At(hem), kSideCount, look.bottom.trim.Rgb());
}

void ShapeLeg(SkinBuilder& skin, const Look& look, Side side) {
    const float hem = -look.bottom.length;
    const Outline leg = Thickened(LegOutline(), look.build.limbs);
    // The cloth stands 3% off the skin even with no slack, which keeps the thigh from showing
    // through.
    Outline cloth = Thickened(leg, 1.03f);
    // Loose shorts hang straight instead of following the thigh in.
    for (Slice& slice : cloth.slices) slice.Widen(look.bottom.slack * 1.4f * SmoothStep(-0.08f, -0.36f, slice.y));
    skin.Begin(Joint::Thigh, side);
    ShapeShortsLeg(skin, look, cloth);
    // Only the part that can be seen is made: shorts of length 0.3 get skin from the ankle up to
    // -0.285.
    skin.Loft(leg, {kAnkle, hem + kTuck}, 10, Plain(look.skin.Rgb()));
    skin.Tie(
        Joint::Hips,
        {{Joint::Thigh, 0.05f, -0.12f}, {Joint::Knee, kKnee + 0.045f, kKnee - 0.045f}, {Joint::Ankle, -0.77f, kAnkle}});
}

void ShapeShoe(SkinBuilder& skin, const Look& look, Side side) {
    constexpr float kSole = -0.075f;
    const Outline outline{{{kSole, 0.04f, 0.105f, 0.052f},
                           {-0.068f, 0.045f, 0.111f, 0.053f},
                           {-0.058f, 0.045f, 0.11f, 0.052f},
                           {-0.043f, 0.043f, 0.101f, 0.045f},
                           {-0.028f, 0.038f, 0.073f, 0.022f},
                           {-0.01f, 0.034f, 0.049f, 0.005f},
                           {0.008f, 0.032f, 0.038f, 0}}};
    // Feet grow half as much as the limbs do.
    const Outline shoe = Thickened(outline, (1 + look.build.limbs) / 2);
    const auto point = [&](float y, float angle) {
        // Broad at the toes and narrow at the heel.
        const float toes = std::cos(angle) * SmoothStep(0, kSole, y);
        // At the sole the toes are 1.25 times as wide and the heel 0.75 times. The effect fades
        // out towards the ankle joint, and above it there is none.
        return shoe.At(y).At(angle) * Vec3(1 + 0.25f * toes, 1, 1);
    };
    std::vector<float> heights;
    for (const Slice& slice : shoe.slices) heights.push_back(slice.y);
    skin.Begin(Joint::Ankle, side);
    skin.Loft(heights, 14, point, [&](float y, float) { return y < -0.058f ? kCream : look.shoes.Rgb(); });
    // Ring 0 is a single point repeated, so the sole is a fan about it. Ring 1 uses the shoe's own
    // lowest ring and the same 14 sides, which leaves no gap at the edge.
    skin.Rings(
        1, 14, [&](int ring, float angle) { return ring ? point(kSole, angle) : Vec3(0, kSole, 0.05f); },
        Plain(kCream));
    skin.Tie(Joint::Ankle);
}

// The arm ends in a ball about its joint, and the shoulder slopes down from the neck into the same ball. However the
// arm is turned the two meet smoothly, where one skin stretched between them would be wrung thin.
void ShapeShoulder(SkinBuilder& skin, const Look& look, Side side, Vec3 color) {
    const float radius = kShoulderRadius * look.build.limbs;
    // FigureSkin moves the arm joint out by this same shoulder width, so the slope has to grow
    // with it to still reach the neck.
    const float toNeck = 0.115f + look.build.shoulders;
    // The turn makes up for the arm's spread, so that x runs across to the neck and not along the
    // arm's own slant.
    skin.Begin(Joint::Arm, side, Turned(kArmSpread, kForward));
    skin.Tube({{{-radius * 0.6f, -radius * 0.15f, 0}, radius * 0.55f},
               {{}, radius * 0.96f},
               {{toNeck * 0.45f, 0.013f, 0}, radius * 1.02f, radius * 0.95f},
               {{toNeck, 0.036f, 0}, 0.036f, 0.034f}},
              1, 10, Plain(color), kForward);
    // Tied to the collar and not to the arm, so it stays in place while the arm turns in the ball.
    skin.Tie(Joint::Collar);
}

void ShapeArm(SkinBuilder& skin, const Look& look, Side side) {
    constexpr int kSideCount = 10;
    Outline outline{{{kWrist, 0.018f, 0.022f},
                     {-0.44f, 0.022f, 0.025f},
                     {-0.34f, 0.033f, 0.035f},
                     {-0.285f, 0.033f, 0.035f},
                     {kElbow, 0.033f, 0.035f, -0.002f},
                     {-0.225f, 0.034f, 0.035f},
                     {-0.15f, 0.039f, 0.041f},
                     {-0.05f, 0.045f, 0.046f}}};
    // Rounds the top of the arm into half a ball: 60 degrees gives a radius of 0.023 at a height
    // of 0.04, and 90 closes it. The height takes the limb factor here because Thickened will
    // scale only the radii.
    for (float angle : {0.0f, 30.0f, 60.0f, 90.0f}) {
        const float radius = kShoulderRadius * CosDegrees(angle);
        outline.slices.push_back({kShoulderRadius * look.build.limbs * SinDegrees(angle), radius, radius});
    }
    const Outline arm = Thickened(outline, look.build.limbs);
    const float top = arm.slices.back().y;
    // Sleeves stop short of the wrist: a length of 0.6 is cut to 0.47, which leaves a little skin
    // for the hand to join. A length of 0 gives a hem of 0, which means no sleeves.
    const float hem = std::max(-look.top.length, kWrist + kTuck);
    const bool hasSleeves = hem < 0;

    skin.Begin(Joint::Arm, side);
    if (hasSleeves) {
        Outline sleeve = arm;
        for (Slice& slice : sleeve.slices)
            slice.Widen((0.002f + look.top.slack * 0.6f) * SmoothStep(0, -0.12f, slice.y));
        skin.Loft(sleeve, {hem, hem + kTrimWidth, top}, kSideCount,
                  Trimmed(look.sleeves.Rgb(), look.top.trim.Rgb(), hem));
        skin.CloseBelow(sleeve.At(hem), kSideCount, look.top.trim.Rgb());
    }
    // Under a sleeve the skin ends just inside the hem. A bare arm needs it all the way up, ball
    // included.
    skin.Loft(arm, {kWrist, hasSleeves ? hem + kTuck : top}, kSideCount, Plain(look.skin.Rgb()));
    skin.Tie(Joint::Arm, {{Joint::Elbow, kElbow + 0.035f, kElbow - 0.035f}, {Joint::Wrist, -0.42f, -0.5f}});
    ShapeShoulder(skin, look, side, (hasSleeves ? look.sleeves : look.skin).Rgb());
}

}  // namespace

void ShapeBody(SkinBuilder& skin, const Look& look) {
    ShapeTrunk(skin, look);
    for (Side side : kSides) {
        ShapeLeg(skin, look, side);
        ShapeShoe(skin, look, side);
        ShapeArm(skin, look, side);
    }
}

void ShapeTank(SkinBuilder& skin, const Look& look) {
    constexpr Vec3 kPaint = Color::FromHex(0xFFC845).Rgb();
    constexpr Vec3 kWebbing = Color::FromHex(0x27364F).Rgb();
    constexpr Vec3 kSteel = Color::FromHex(0xC9D3DC).Rgb();
    constexpr float kRadius = 0.075f;
    const Outline trunk = TrunkOutline(look);
    // Set back by its own radius from the back of the trunk at 0.3, so the bottle touches the
    // shirt there on any build.
    const Vec3 foot(0, -0.01f, trunk.At(0.3f).At(kPi).z - kRadius);

    skin.Begin(Joint::Hips);
    const std::vector<Vec2> bottle = {{0, 0},          {0.055f, 0.008f},  {kRadius, 0.04f},
                                      {kRadius, 0.2f}, {kRadius, 0.225f}, {kRadius, 0.29f},
                                      {0.06f, 0.335f}, {0.018f, 0.36f}};
    // Rows are the gaps between points of the profile. The first two make a boot up to 0.04, and
    // row 3 is the narrow band from 0.2 to 0.225.
    const auto banded = [&](float row, float) { return row < 2 || int(row) == 3 ? kWebbing : kPaint; };
    skin.Lathe(foot, bottle, 14, banded, Facets::Smooth);
    skin.Lathe(foot, {{0.016f, 0.355f}, {0.016f, 0.38f}, {0.028f, 0.385f}, {0.028f, 0.4f}, {0, 0.405f}}, 8,
               Plain(kSteel));
    for (float x : {-1.0f, 1.0f}) {
        const auto strap = [&](float y, float angle) {
            // Multiplying the angle by x mirrors the strap for the other shoulder. The scale lifts
            // it a little off the shirt, which is shaped by the same outline.
            return Knot{trunk.At(y).At(angle * x) * Vec3(1.04f, 1, 1.06f), 0.017f, 0.006f};
        };
        // Runs from high on the back over the shoulder, down the front and round under the arm to
        // the back again. The knot on top has a fixed place, since there the strap leaves the
        // trunk's outline.
        skin.Tube({strap(0.3f, 2.8f),
                   strap(0.4f, 2.6f),
                   {{x * 0.088f, 0.452f, -0.006f}, 0.017f, 0.006f},
                   strap(0.4f, 0.65f),
                   strap(0.3f, 0.75f),
                   strap(0.21f, 1.2f),
                   strap(0.19f, 2),
                   strap(0.19f, 2.8f)},
                  2, 4, Plain(kWebbing));
    }
    skin.Tie(Joint::Chest);
}

}  // namespace tide
