/*
 * Picks spots on a terrain for small models and turns each into a placed sculpture. ArrangeAhead
 * gathers what is needed from the scene and returns a closure that does the slow part. The closure
 * stands the spots listed in `at` first, then tries random points against the region, the avoided
 * regions, the footprints already taken and the ground. One Random runs through all of this in
 * order, so one draw more or less shifts every later choice.
 */
#include "engine/geometry/terrain/scatter.h"

#include "engine/geometry/model/model.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/terrain.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// For each model wanted: a count of 10 gives up after 300 tries, with however many spots were
// found by then.
constexpr int kTriesEach = 30;
constexpr float kPatchSize = 2.5f;

}  // namespace

void Scatter::Describe(TypeInfo<Scatter>& type) {
    type.Inherit<Arrangement>().Field("models", &Scatter::models).Field("variants", &Scatter::variants);
    type.Field("at", &Scatter::at).Field("count", &Scatter::count).Field("region", &Scatter::region);
    type.Field("avoid", &Scatter::avoid).Field("on", &Scatter::on).Field("heights", &Scatter::heights);
    type.Field("maxSlope", &Scatter::maxSlope).Field("spacing", &Scatter::spacing).Field("clumps", &Scatter::clumps);
    type.Field("scale", &Scatter::scale).Field("sink", &Scatter::sink).Field("tilt", &Scatter::tilt);
    type.Field("footprint", &Scatter::footprint);
}

std::vector<Arrangement::Placed> Scatter::Arrange() { return ArrangeAhead()(); }

// Choosing the spots takes thousands of looks at the terrain. The other models, whose footprints it keeps clear of,
// have been placed before.
Arrangement::Arranging Scatter::ArrangeAhead() {
    Terrain* terrain = GetWorld().FindByType<Terrain>();
    // Spots listed in `at` need no region, so one is asked for only when the count is above 0.
    if (!terrain || models.empty() || (count > 0 && !region)) {
        Log::ErrorOnce("{}: a Scatter needs a Terrain in the scene, models, and a region for its count",
                       Owner().Path());
        return [] { return std::vector<Placed>(); };
    }
    // Both made fresh here, so that the arranging only reads them.
    terrain->Survey();
    Owner().WorldMatrix();
    std::vector<Footprint> taken;
    for (Model* model : GetWorld().FindAllByType<Model>()) {
        if (model->footprint > 0) model->AddFootprints(taken);
    }
    // The closure holds `this` and the terrain as plain pointers, so both must outlive it; the
    // footprints are its own.
    return [this, terrain, taken = std::move(taken)] { return Arrange(*terrain, taken); };
}

std::vector<Arrangement::Placed> Scatter::Arrange(Terrain& terrain, const std::vector<Footprint>& taken) const {
    // The content goes into the seed, so that two scatters over one region do not choose the same spots.
    Random random(seed + models[0].Hash());
    std::vector<Placed> placed;
    // A third number is the spot's own scale. Without one a scale is drawn, which moves the random
    // sequence on.
    for (const Data& spot : at) {
        const Vec3 given =
            spot.Items().size() == 3 ? ReadAs<Vec3>(spot) : Vec3(ReadAs<Vec2>(spot), random.Float(scale.x, scale.y));
        placed.push_back(Stand(terrain, Vec2(given), given.z, random));
    }
    if (const std::optional<Region> area = ReadRegion(region)) {
        for (Vec2 spot : ChooseSpots(terrain, *area, taken, random)) {
            placed.push_back(Stand(terrain, spot, random.Float(scale.x, scale.y), random));
        }
    }
    return placed;
}

std::vector<Vec2> Scatter::ChooseSpots(Terrain& terrain, const Region& area, const std::vector<Footprint>& taken,
                                       Random& random) const {
    std::vector<Region> avoided;
    for (const Data& data : avoid) {
        if (std::optional<Region> read = ReadRegion(data)) avoided.push_back(std::move(*read));
    }

    std::vector<Vec2> spots;
    const Bounds& extent = area.Extent();
    // Spots are in the owner's space, like the regions; footprints and terrain are compared in
    // world space.
    for (int tries = count * kTriesEach; tries > 0 && int(spots.size()) < count; --tries) {
        const Vec2 spot{random.Float(extent.min.x, extent.max.x), random.Float(extent.min.z, extent.max.z)};
        const Vec3 world = Owner().ToWorld(Raised(spot, 0));
        const auto holds = [&](const Region& other) { return other.Contains(spot); };
        // A radius of 1 there and a footprint of 0.5 here keep the centres at least 1.5 apart.
        const auto covers = [&](const Footprint& other) {
            return glm::distance(other.centre, Flat(world)) < other.radius + footprint;
        };
        const auto crowds = [&](Vec2 other) { return glm::distance(other, spot) < spacing; };
        // The terrain is the slowest to ask, so it comes last.
        if (ValueNoise(spot / kPatchSize + float(seed)) < clumps * 0.7f || !holds(area)) continue;
        if (std::ranges::any_of(avoided, holds) || std::ranges::any_of(taken, covers)) continue;
        // Spacing holds among the spots chosen here; those from `at` are not compared.
        if (spacing > 0 && std::ranges::any_of(spots, crowds)) continue;
        if (Suits(terrain, world)) spots.push_back(spot);
    }
    return spots;
}

// The limits on height apply in world space. A maxSlope of 30 needs a normal.y of about 0.866 or
// more. The soils overlap: turf of 0.6 passes as both Turf and Fringe, and 0.2 as both Fringe and
// Bare.
bool Scatter::Suits(Terrain& terrain, Vec3 worldPoint) const {
    const auto [height, normal, cover] = terrain.SampleAt(worldPoint.x, worldPoint.z);
    if (cover.keptClear || height < heights.x || height > heights.y || normal.y < CosDegrees(maxSlope)) return false;
    switch (on) {
        case Soil::Turf: return cover.turf > 0.55f;
        case Soil::Fringe: return cover.turf > 0.1f && cover.turf < 0.75f;
        case Soil::Bare: return cover.turf < 0.3f;
        case Soil::Any: break;
    }
    return true;
}

// Finds the ground in world space, then takes the position back to the owner's. The cross product
// is at right angles to `up`, so a tilted model faces along the slope instead of into it.
Arrangement::Placed Scatter::Stand(Terrain& terrain, Vec2 spot, float size, Random& random) const {
    const Vec3 world = Owner().ToWorld(Raised(spot, 0));
    const Terrain::Sample ground = terrain.SampleAt(world.x, world.z);
    const Vec3 ahead = Heading(random.Float(0, 360)), up = tilt ? ground.normal : kUp;
    const Data& model = models[random.Int(0, int(models.size()))];
    const Vec3 position = Owner().ToLocal({world.x, ground.height - sink * size, world.z});
    return {GetSystem<SculptureCache>().Get(model, random.Int(0, variants)),
            Compose(position, Facing(glm::cross(ahead, up), up), Vec3(size)), footprint};
}

}  // namespace tide
