/*
 * Models the head with its nose and ears, and the headwear that goes over it. Everything is placed
 * by two angles and a lift on one ellipsoid, the skull, in the space that BeginOnHead sets up.
 * ShapeHead begins and ties its own shapes, while ShapeHeadwear only adds shapes to the present
 * frame and leaves both steps to its caller.
 */
#include <glm/matrix.hpp>

#include "engine/geometry/noise.h"
#include "player/figure/figure_shapes.h"

namespace tide {
namespace {

constexpr Vec3 kSkullRadii{0.106f, 0.116f, 0.112f};
// The face's picture is this wide and high, about the skull's centre.
constexpr float kFaceSize = 0.3f;
constexpr float kBehindTheEars = -0.005f;

// Projects the picture from the front, and bends the normals forward so that no shadow cuts across the features.
void MapFace(SkinBuilder& skin) {
    const Mat4 toHead = glm::inverse(skin.brush.frame);
    skin.ForEachQuad([&](std::span<Vertex> quad) {
        // Chosen for a whole quad by its middle, so that no quad mixes projected coordinates with
        // those it had before. The skull's centre maps to (0.5, 0.5), and x = 0.075 to u = 0.25.
        const bool isBehind = TransformPoint(toHead, (quad[0].position + quad[2].position) / 2.0f).z < kBehindTheEars;
        for (Vertex& vertex : quad) {
            const Vec3 point = TransformPoint(toHead, vertex.position);
            if (!isBehind) vertex.uv = 0.5f - Vec2(point) / kFaceSize;
            vertex.normal = Normalized(vertex.normal + Vec3(0, 0.27f, 0.9f) * SmoothStep(0, 0.08f, point.z));
        }
    });
}

// A ring about the head that is `tilt` degrees higher at the brow than at the nape.
Vec3 OnTiltedSkull(float angle, float polar, float lift, float tilt) {
    // `angle` is in radians with 0 at the front, the rest in degrees. A polar of 64 with a tilt of
    // 24 gives about 47 at the brow, 64 at the sides and 81 at the nape. At a polar of 0 the tilt
    // vanishes, so a crown still closes in one point.
    return OnSkull(angle * kRadiansToDegrees, polar * (1 - tilt / 90 * std::cos(angle)), lift);
}

void Strap(SkinBuilder& skin, float polar, float width, float tilt, float lift, Vec3 color) {
    // Rings 0 and 3 lie 5 mm off the skull and rings 1 and 2 at `lift`, which gives the strap an
    // upper and a lower rim instead of a floating sheet.
    const auto point = [&](int ring, float angle) {
        const bool isEdge = ring == 0 || ring == 3;
        return OnTiltedSkull(angle, polar + (ring < 2 ? width : -width) / 2, isEdge ? 0.005f : lift, tilt);
    };
    skin.Rings(3, 20, point, Plain(color));
}

void Crown(SkinBuilder& skin, float lift, Vec3 color, Vec3 band) {
    // The first two rings share one polar but not one lift, so row 0 closes the gap between skull
    // and hat. The band covers that row and the next.
    constexpr float kPolars[] = {76, 76, 66, 50, 34, 17, 0};
    skin.Rings(
        6, 20, [&](int ring, float angle) { return OnTiltedSkull(angle, kPolars[ring], ring ? lift : 0, 16); },
        [&](float row, float) { return row < 2 ? band : color; });
}

// From the crown's edge outwards, by `reach` in each direction.
void Brim(SkinBuilder& skin, float lift, const std::function<float(float angle)>& reach, Vec3 color) {
    const auto point = [&](int ring, float angle) {
        constexpr float kOut[] = {0, 1, 1, 0}, kUpward[] = {-0.006f, -0.006f, 0.002f, 0.006f};
        // The polar of 76 and the tilt of 16 must match Crown's edge. The brim starts 3 mm inside
        // the crown, so the two overlap.
        const Vec3 edge = OnTiltedSkull(angle, 76, lift - 0.003f, 16);
        return edge + Vec3(std::sin(angle), -0.12f, std::cos(angle)) * (reach(angle) * kOut[ring]) +
               kUp * kUpward[ring];
    };
    skin.Rings(3, 20, point, Plain(color));
}

void Flower(SkinBuilder& skin, Vec3 color) {
    const Vec3 centre = OnSkull(-62, 60, 0.036f);
    const MeshBuilder::Scope scope(skin, Compose(centre, Facing(centre), Vec3(1)));
    // Five petals. Neighbours' centres are about 0.027 apart and each is 0.034 wide, so they
    // overlap.
    for (float angle = 0; angle < 360; angle += 72) {
        skin.Ball(Vec3(SinDegrees(angle), CosDegrees(angle), 0) * 0.023f, {0.017f, 0.017f, 0.008f}, color, 4);
    }
    skin.Ball(kForward * 0.007f, Vec3(0.01f), Color::FromHex(0xFFE27A).Rgb(), 4);
}

void Goggles(SkinBuilder& skin, Vec3 color) {
    // With this tilt the strap passes at a polar of about 48 where the azimuth is 22, which is
    // behind the middle of the lenses.
    Strap(skin, 64, 7, 24, 0.034f, color);
    for (float azimuth : {-22.0f, 22.0f}) {
        const Vec3 centre = OnSkull(azimuth, 48, 0.036f);
        const MeshBuilder::Scope scope(skin, Compose(centre, Facing(centre), Vec3(1)));
        skin.Ball({}, {0.04f, 0.031f, 0.018f}, color);
        // The lens reaches 0.023 forward and the rim only 0.018, so it shows through, while the
        // wider rim stays visible around it.
        skin.Ball(kForward * 0.01f, {0.031f, 0.022f, 0.013f}, Color::FromHex(0xA9EEF5).Rgb());
    }
}

}  // namespace

void BeginOnHead(SkinBuilder& skin) { skin.Begin(Joint::Head, Side::Left, Moved({0, 0.102f, 0.008f}) * Scaled(1.07f)); }

// Polar 0 is the top of the skull and 180 its bottom. The lift is added to the three radii, before
// BeginOnHead's scale of 1.07.
Vec3 OnSkull(float azimuth, float polar, float lift) {
    return (Heading(azimuth) * SinDegrees(polar) + kUp * CosDegrees(polar)) * (kSkullRadii + lift);
}

void ShapeHead(SkinBuilder& skin, const Look& look) {
    constexpr int kRows = 14;
    const Vec3 color = look.skin.Rgb();
    const auto point = [&](int ring, float angle) {
        const Vec3 egg = OnSkull(angle * kRadiansToDegrees, 180 - 180.0f * float(ring) / kRows);
        // Zero above y = -0.02, so the build's jaw leaves the part under the hats alone. Further
        // down, a jaw of 0 narrows the face by up to 14% and a jaw of 1 widens it by up to 16%.
        const float jaw = SmoothStep(-0.02f, -0.125f, egg.y);
        return Vec3(egg.x * (1 - Lerp(0.14f, -0.16f, look.build.jaw) * jaw), egg.y * (1 + 0.09f * jaw),
                    egg.z * (1 - 0.12f * jaw) + 0.028f * jaw);
    };
    BeginOnHead(skin);
    skin.Rings(kRows, 22, point, Plain(color));
    // Must come before Tie, since only untied shapes are visited, and before the nose and ears,
    // which are not to get the picture.
    MapFace(skin);
    skin.Tie(Joint::Head);

    skin.Ball({0, -0.038f, 0.105f}, Vec3(0.0105f, 0.012f, 0.013f) * (1 + 0.25f * look.build.jaw),
              color * Vec3(1, 0.95f, 0.93f));
    // The skull is already tied and the ears are not yet made, so this bends the nose's normals
    // alone.
    for (Vertex& vertex : skin.Vertices()) vertex.normal = Normalized(vertex.normal + Vec3(0, 0.3f, 0.6f));
    for (float x : {-1.0f, 1.0f}) {
        skin.Ball({x * 0.104f, -0.022f, 0}, {0.013f, 0.026f, 0.018f}, color * Vec3(1, 0.94f, 0.92f), 5);
    }
    skin.Tie(Joint::Head);
}

void ShapeHeadwear(SkinBuilder& skin, const Look& look) {
    constexpr float kHatLift = 0.034f;
    const Vec3 color = look.accent.Rgb();
    switch (look.headwear) {
        case Headwear::None: break;
        case Headwear::Band: Strap(skin, 64, 13, 30, 0.02f, color); break;
        case Headwear::Flower: Flower(skin, color); break;
        case Headwear::Goggles: Goggles(skin, color); break;
        case Headwear::Cap:
            Crown(skin, kHatLift, color, color);
            // The peak has its full reach within 0.3 radians of the front, about 17 degrees, and
            // none beyond 1.35, about 77.
            Brim(
                skin, kHatLift, [](float angle) { return 0.085f * SmoothStep(1.35f, 0.3f, std::abs(angle)); }, kCream);
            break;
        case Headwear::SunHat:
            Crown(skin, kHatLift, Color::FromHex(0xEBCB85).Rgb(), color);
            Brim(
                skin, kHatLift, [](float) { return 0.1f; }, Color::FromHex(0xF2D798).Rgb());
            break;
        case Headwear::Bandana:
            Crown(skin, 0.022f, color, kCream);
            for (float x : {-1.0f, 1.0f}) {
                // The crown's edge lies at a polar of about 89.5 at the nape, so the knot sits
                // just above it, at the same lift.
                const Vec3 knot = OnSkull(180, 86, 0.022f);
                skin.Tube({{knot, 0.012f},
                           {knot + Vec3(x * 0.025f, -0.02f, -0.025f), 0.022f, 0.008f},
                           {knot + Vec3(x * 0.05f, -0.085f, -0.035f), 0}},
                          2, 6, Plain(color));
            }
            break;
    }
}

}  // namespace tide
