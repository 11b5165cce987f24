#pragma once

#include "engine/geometry/model/arrangement.h"

namespace tide {

class Random;
class Region;
class Terrain;

// Strews small models over the terrain: see docs/modelling.md.
class Scatter : public Arrangement {
public:
    enum class Soil { Any, Turf, Fringe, Bare };

    static void Describe(TypeInfo<Scatter>& type);

    std::vector<Data> models;  // Each a part or a list of parts.
    int variants = 3;          // Seeds for each model.
    std::vector<Data> at;      // [x, z] or [x, z, scale], placed whatever the limits say.

    int count = 0;
    Data region;
    std::vector<Data> avoid;
    Soil on = Soil::Any;
    Vec2 heights{0.15f, 1000};
    float maxSlope = 30;
    float spacing = 0;
    float clumps = 0;  // 0 spreads evenly; towards 1 things gather in patches.

    Vec2 scale{0.8f, 1.2f};
    float sink = 0;
    bool tilt = false;  // Lie with the slope instead of standing upright.
    float footprint = 0;

private:
    std::vector<Placed> Arrange() override;
    Arranging ArrangeAhead() override;
    std::vector<Placed> Arrange(Terrain& terrain, const std::vector<Footprint>& taken) const;
    std::vector<Vec2> ChooseSpots(Terrain& terrain, const Region& area, const std::vector<Footprint>& taken,
                                  Random& random) const;
    bool Suits(Terrain& terrain, Vec3 worldPoint) const;
    Placed Stand(Terrain& terrain, Vec2 spot, float size, Random& random) const;
};

}  // namespace tide
