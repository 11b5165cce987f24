/*
 * Works out a terrain's height and ground cover at a spot directly from a list of features. The
 * constructor reads the features in order, and HeightAt and CoverAt run through them in that same
 * order, so moving a feature in the list can change the result. Apart from an island's height, a
 * feature acts through Strength, which turns the depth in its region, positive inside, into a
 * share from 0 to 1. FormLandmarks and PaintLandmarks trace lines where that share starts or ends,
 * so they depend on the ranges in Strength.
 */
#include "engine/geometry/terrain/landscape.h"

#include "engine/geometry/noise.h"
#include "engine/scene/type_info.h"

namespace tide {
namespace {

// An edge up to this wide is a straight wall; a wider one is a rounded bank.
constexpr float kSteepEdge = 1.2f;
// Points this near a border are on it, so that a level top is level to the last bit.
constexpr float kOnBorder = 0.004f;
// The steepness that the sea bed gains beyond an island's shelf.
constexpr float kDropOff = 0.22f;
constexpr float kTurfFringe = 2.2f;
constexpr float kWallSpacing = 1, kBankSpacing = 1.6f;

// Depends on the spot alone, so the beach line and the painted edges in CoverAt wander together
// there. HeightAt does not use it.
float Wobble(Vec2 point) { return FractalNoise(point * 0.4f + 7.0f) * 2 - 1; }

}  // namespace

void GroundPalette::Describe(TypeInfo<GroundPalette>& type) {
    type.Field("soil", &GroundPalette::soil).Field("path", &GroundPalette::path).Field("rock", &GroundPalette::rock);
    type.Field("turfEdge", &GroundPalette::turfEdge).Field("turfHeart", &GroundPalette::turfHeart);
    type.Field("ripples", &GroundPalette::ripples);
}

// With the default edges a plateau (0.5), a chasm (0.6) and a ramp (0.6) are steep, while a yard
// (2) and a basin (4) are not. An edge in the data can change that.
bool Landscape::Feature::IsSteep() const { return Levels() && edge <= kSteepEdge; }

// Without a region the depth is so great that the feature has its full strength everywhere.
Region::Place Landscape::Feature::Locate(Vec2 point, float reach) const {
    return region ? region->Locate(point, reach) : Region::Place{1e6f, 0};
}

// Paint fades across the border, half of the edge on each side. Hills and bumps fade inwards from
// the border, and levelled ground fades outwards, so that its whole region is level. A plateau
// with an edge of 0.5 has strength 0.5 at a depth of -0.25.
float Landscape::Feature::Strength(float depth) const {
    if (Paints()) return SmoothStep(-edge / 2, edge / 2, depth);
    if (!Levels()) return SmoothStep(0, edge, depth);
    if (depth > -kOnBorder) return 1;
    // With an edge of 0, this test or the one above has always returned before the division below.
    if (depth < kOnBorder - edge) return 0;
    return IsSteep() ? 1 + depth / edge : SmoothStep(-edge, 0, depth);
}

Landscape::Landscape(const Data& features, float floor, const GroundPalette& palette)
    : mFloor(floor), mPalette(palette) {
    for (const Data& feature : ReadAs<std::vector<Data>>(features)) AddFeature(feature);
}

void Landscape::AddFeature(const Data& data) {
    if (!data["kind"]) return data.Error("a feature needs a \"kind\"");
    const std::optional<Kind> kind = EnumFromName<Kind>(data["kind"].Text());
    if (!kind) return detail::ReportUnknown(data["kind"], "feature");

    Fields fields(data, EnumName(*kind));
    fields["kind"];
    // The region comes before ReadForm, which takes a hill's default edge from its extent.
    Feature feature{*kind, Region::Read(fields)};
    // Bumps and paint may cover the whole map. The other kinds are left out without a region,
    // which lets later code use theirs unchecked.
    if (!feature.region && kind != Kind::Bumps && !feature.Paints()) {
        fields.Abandon();
        return data.Error("this feature needs an outline, a circle, a rect or a line");
    }
    ReadForm(fields, feature);
    // ReadForm has set the default for this kind by now, and the same goes for the three fields
    // below. Those that stay unset leave the ground as it was.
    if (kind != Kind::Island) feature.edge = fields.Length("edge", feature.edge);
    feature.turf = fields.Get("turf", feature.turf);
    feature.ripples = fields.Get("ripples", feature.ripples);
    feature.color = fields.Get("color", feature.color);
    mFeatures.push_back(std::move(feature));
}

void Landscape::ReadForm(Fields& fields, Feature& feature) const {
    const auto form = [&](float height, float edge) {
        feature.height = fields.Number("height", height);
        feature.edge = edge;
    };
    switch (feature.kind) {
        case Kind::Island:
            feature.height = fields.Length("height", 0.7f);
            // Degrees become a tangent: 8 gives about 0.14, or 14 cm for each metre. The cap at 80
            // keeps it below 5.7, as the tangent grows without limit towards 90.
            feature.slope = std::tan(std::min(fields.Length("slope", 8), 80.0f) * kDegreesToRadians);
            feature.shelf = fields.Number("shelf", 8);
            feature.beach = fields.Get("beach", feature.beach);
            break;
        case Kind::Hill: {
            const Vec3 size = feature.region->Extent().Size();
            // Half the shorter side, so a hill of 10 by 6 gets an edge of 3 and rises all the way
            // to its middle.
            form(2, std::max(0.1f, std::min(size.x, size.z) / 2));
            break;
        }
        case Kind::Bumps:
            form(0.2f, 4);
            feature.size = fields.Length("size", 3);
            break;
        case Kind::Plateau: form(2, 0.5f); break;
        case Kind::Yard: form(1, 2); break;
        case Kind::Basin: form(-1, 4); break;
        case Kind::Chasm: form(-6, 0.6f); break;
        case Kind::Ramp: feature.edge = 0.6f; break;
        case Kind::Path:
            feature.color = mPalette.path;
            // A set value of 0 is not the same as an unset one: it makes CoverAt clear the turf
            // and ripples away.
            feature.turf = feature.ripples = 0;
            break;
        case Kind::Turf:
            feature.turf = 1;
            feature.edge = 3;
            break;
        case Kind::Paint: feature.edge = 2; break;
    }
}

float Landscape::IslandReach(const Feature& island) const {
    const float depth = std::max(0.0f, -mFloor);
    // The nearer of two estimates of where the bed meets the floor: the beach's slope alone, or
    // the shelf plus the steeper fall beyond it. With a floor of -3, a slope of 0.14 and a shelf
    // of 8, they are about 21.4 and 20.3.
    return std::min(depth / island.slope, island.shelf + depth / (kDropOff + island.slope) + 4);
}

float Landscape::IslandHeight(const Feature& island, Vec2 point) const {
    const float reach = IslandReach(island), inland = island.region->Locate(point, reach).depth;
    // Leaves the shore at the beach's slope and flattens out towards the full height. At a height
    // of 0.7 and a slope of 0.14, 5 metres inland gives about 0.44.
    if (inland >= 0) return island.height * (1 - std::exp(-inland * island.slope / island.height));
    if (inland <= -reach) return mFloor;
    const float beyond = std::max(0.0f, -inland - island.shelf);
    // No shoals within a metre of the shore, so they do not shift the waterline.
    const float shoals = (FractalNoise(point * 0.22f) - 0.5f) * 1.2f * SmoothStep(1, 9, -inland);
    const float bed = inland * island.slope - kDropOff * beyond * SmoothStep(0, 5, beyond) + shoals;
    // Over the last quarter of the reach the bed eases into the floor, so there is no step where
    // the island ends.
    return Lerp(bed, mFloor, SmoothStep(reach * 0.75f, reach, -inland));
}

float Landscape::HeightAt(Vec2 point) const {
    float height = mFloor;
    for (const Feature& feature : mFeatures) {
        if (feature.Paints()) continue;
        if (feature.kind == Kind::Island) {
            // The higher one wins, so islands that overlap merge instead of piling up.
            height = std::max(height, IslandHeight(feature, point));
            continue;
        }
        const Region::Place place = feature.Locate(point, feature.Levels() ? feature.edge : 0);
        const float strength = feature.Strength(place.depth);
        if (strength == 0) continue;
        if (feature.kind == Kind::Hill) {
            height += feature.height * strength;
        } else if (feature.kind == Kind::Bumps) {
            // They die away at the waterline, which stays where it was drawn.
            const float bump = FractalNoise(point / feature.size + 3.0f) * 2 - 1;
            height += bump * feature.height * strength * SmoothStep(0.1f, 0.4f + feature.height, std::abs(height));
        } else {
            const float level = feature.kind == Kind::Ramp ? place.height : feature.height;
            // At full strength the level is taken as it is, since blending could leave a rounding
            // error on flat ground.
            height = strength == 1 ? level : Lerp(height, level, strength);
        }
    }
    return height;
}

GroundCover Landscape::CoverAt(Vec2 point) const {
    GroundCover cover{mPalette.soil.Rgb(), 0, mPalette.ripples};
    const float wobble = Wobble(point);
    for (const Feature& feature : mFeatures) {
        const bool clears = feature.kind == Kind::Path || feature.kind == Kind::Ramp || feature.kind == Kind::Yard;
        if (!clears && !feature.beach && !feature.turf && !feature.color && !feature.ripples) continue;
        const float depth = feature.Locate(point, feature.edge).depth;
        if (clears && depth > 0) cover.keptClear = true;
        if (feature.beach) {
            // With a beach of 3 and no wobble, turf starts at a depth of 0.8, is half grown at 3
            // and full at 5.2.
            const float inland = depth - *feature.beach + wobble * 1.7f;
            if (depth > 0) cover.turf = std::max(cover.turf, SmoothStep(-kTurfFringe, kTurfFringe, inland));
        }
        // Only painted edges wander. The cover of levelled ground has to fit the form that
        // HeightAt gives it.
        const float strength = feature.Strength(depth + (feature.Paints() ? wobble * feature.edge * 0.4f : 0));
        if (feature.color) cover.color = glm::mix(cover.color, feature.color->Rgb(), strength * feature.color->a);
        if (feature.turf) cover.turf = Lerp(cover.turf, *feature.turf, strength);
        if (feature.ripples) cover.ripples = Lerp(cover.ripples, *feature.ripples, strength);
    }
    return cover;
}

std::vector<Landscape::Landmark> Landscape::FormLandmarks() const {
    std::vector<Landmark> landmarks;
    // Last first: they have the say, and what they cover needs no points.
    for (auto feature = mFeatures.rbegin(); feature != mFeatures.rend(); ++feature) {
        const auto add = [&](float outset) {
            for (Vec2 point : feature->region->Contour(outset, feature->IsSteep() ? kWallSpacing : kBankSpacing)) {
                const bool covered = std::any_of(mFeatures.rbegin(), feature, [&](const Feature& later) {
                    // Also drops points up to 0.3 outside a later feature, where they would crowd
                    // its own rim.
                    return later.Levels() && later.Locate(point, 1).depth > -0.3f;
                });
                if (!covered) landmarks.push_back({point, feature->IsSteep()});
            }
        };
        if (feature->Levels() || feature->kind == Kind::Island) add(0);
        // A wall has a second sharp line at its foot, while a bank runs out smoothly and needs
        // none.
        if (feature->IsSteep()) add(feature->edge);
    }
    return landmarks;
}

std::vector<Vec2> Landscape::PaintLandmarks() const {
    std::vector<Vec2> landmarks;
    for (const Feature& feature : mFeatures) {
        if (feature.kind != Kind::Path || !feature.region) continue;
        // The two lines where a path's paint is full and where it ends, leaving out the wobble.
        for (float outset : {-feature.edge / 2, feature.edge / 2}) {
            for (Vec2 point : feature.region->Contour(outset, kBankSpacing)) landmarks.push_back(point);
        }
    }
    return landmarks;
}

Bounds Landscape::Extent() const {
    Bounds extent;
    for (const Feature& feature : mFeatures) {
        if (!feature.region) continue;
        const float reach = feature.kind == Kind::Island ? IslandReach(feature) : feature.edge;
        extent.Include(feature.region->Extent().min - reach);
        extent.Include(feature.region->Extent().max + reach);
    }
    return extent;
}

}  // namespace tide
