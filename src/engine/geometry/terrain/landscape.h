#pragma once

#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/geometry/terrain/region.h"

namespace tide {

template <class T>
class TypeInfo;

struct GroundPalette {
    static void Describe(TypeInfo<GroundPalette>& type);

    Color soil = Color::FromHex(0xF6E3BA);
    Color path = Color::FromHex(0xE6C690);
    Color rock = Color::FromHex(0xCF9F76);
    Color turfEdge = Color::FromHex(0x9FCF52);
    Color turfHeart = Color::FromHex(0x69B446);
    float ripples = 1;
};

// What lies on the ground at one spot.
struct GroundCover {
    Vec3 color{};
    float turf = 0;
    float ripples = 0;
    bool keptClear = false;  // On a path, a ramp or a yard.
};

// The exact form of a terrain: a floor, and features that each work on what the earlier ones left.
class Landscape {
public:
    // A point where the surface or its paint has a corner, which a mesh must therefore have too.
    struct Landmark {
        Vec2 position;
        bool steep;  // On the rim or the foot of a wall.
    };

    Landscape(const Data& features, float floor, const GroundPalette& palette);

    float HeightAt(Vec2 point) const;
    GroundCover CoverAt(Vec2 point) const;
    std::vector<Landmark> FormLandmarks() const;
    std::vector<Vec2> PaintLandmarks() const;
    // All that the features reach; only x and z matter.
    Bounds Extent() const;
    const GroundPalette& Palette() const { return mPalette; }

private:
    enum class Kind { Island, Hill, Bumps, Plateau, Yard, Basin, Chasm, Ramp, Path, Turf, Paint };

    struct Feature {
        Kind kind;
        std::optional<Region> region;  // Everywhere, without one.
        float height = 0;
        float edge = 1;   // The width over which it fades.
        float slope = 0;  // Of an island's beach, as a tangent.
        float shelf = 0;  // The width of an island's shallows.
        float size = 0;   // Of bumps.
        std::optional<float> beach, turf, ripples;
        std::optional<Color> color;

        bool Levels() const { return kind >= Kind::Plateau && kind <= Kind::Ramp; }
        bool Paints() const { return kind >= Kind::Path; }
        bool IsSteep() const;
        Region::Place Locate(Vec2 point, float reach) const;
        // From 0, no effect, to 1, by the depth in the region.
        float Strength(float depth) const;
    };

    void AddFeature(const Data& data);
    void ReadForm(Fields& fields, Feature& feature) const;
    float IslandHeight(const Feature& island, Vec2 point) const;
    float IslandReach(const Feature& island) const;

    float mFloor;
    GroundPalette mPalette;
    std::vector<Feature> mFeatures;
};

}  // namespace tide
