/*
 * Turns a line of points into a row of overlapping crags with models growing on top. The line is
 * first divided into even paces, then each point strays a little and becomes a crag that reaches
 * down to the lowest ground around it. A single random sequence, seeded from the settings, passes
 * through all the crags in order, so equal input gives equal cliffs, and a change to the growth
 * also alters the crags that come later.
 */
#include "engine/geometry/terrain/cliffs.h"

#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/shapes/crag.h"
#include "engine/geometry/terrain/region.h"
#include "engine/scene/ground.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// As shares of the radius. Neighbours overlap even when both are at their smallest and stray to opposite sides.
constexpr float kSpacing = 1.3f, kStray = 0.25f, kSmallest = 0.88f, kLargest = 1.15f;
// At worst two neighbours are 1.3 radii apart along the line and 0.5 across it, or about 1.39 in
// all, which is less than the 1.76 that their smallest radii add up to.
static_assert(kSpacing * kSpacing + 4 * kStray * kStray < 4 * kSmallest * kSmallest);
constexpr int kVariants = 3;

// Points along the line, evenly and no more than `spacing` apart, with both its ends.
std::vector<Vec3> Paced(const std::vector<Vec3>& line, float spacing) {
    // The distance covered up to each point, measured in plan, so that steep stretches do not get
    // more crags.
    std::vector<float> made{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        made.push_back(made.back() + glm::distance(Flat(line[i - 1]), Flat(line[i])));
    // Rounds up: a length of 10 with a spacing of 4 gives 3 paces of 3.33. If the length is zero
    // there are no paces, and the first point alone is returned.
    const int paces = int(std::ceil(made.back() / spacing));
    std::vector<Vec3> points{line[0]};
    // Goals only grow, so the segment found for one pace is where the search for the next begins.
    std::size_t next = 1;
    for (int pace = 1; pace <= paces; ++pace) {
        const float goal = made.back() * pace / paces;
        while (next + 1 < line.size() && made[next] < goal) ++next;
        // The small term avoids a division by zero where two points coincide in plan. The clamp
        // keeps rounding from overshooting the segment.
        points.push_back(glm::mix(line[next - 1], line[next],
                                  Clamp01((goal - made[next - 1]) / (made[next] - made[next - 1] + 1e-6f))));
    }
    return points;
}

}  // namespace

void Cliffs::Describe(TypeInfo<Cliffs>& type) {
    type.Inherit<Arrangement>().Field("line", &Cliffs::line).Field("closed", &Cliffs::closed);
    type.Field("top", &Cliffs::top).Field("rise", &Cliffs::rise).Field("radius", &Cliffs::radius);
    type.Field("color", &Cliffs::color).Field("turf", &Cliffs::turf).Field("bare", &Cliffs::bare);
    type.Field("models", &Cliffs::models).Field("growth", &Cliffs::growth).Field("course", &Cliffs::course);
}

std::vector<Arrangement::Placed> Cliffs::Arrange() {
    if (line.empty() || radius < 0.1f) {
        Log::ErrorOnce("{}: Cliffs need a line and a radius", Owner().Path());
        return {};
    }
    std::vector<Vec3> corners = ReadPoints(line, top);
    if (closed) corners.push_back(corners.front());
    std::vector<Vec3> summits = Paced(corners, radius * kSpacing);
    // The closing corner repeats the first, so its summit would put two crags in one place.
    if (closed && summits.size() > 1) summits.pop_back();

    Random random(seed + line[0].Hash());
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < summits.size(); ++i) {
        // The direction from the previous summit to the next. At either end of the list the summit
        // itself stands in for the missing neighbour.
        const Vec3 run = summits[std::min(i + 1, summits.size() - 1)] - summits[i > 0 ? i - 1 : 0];
        const Vec3 stray = Normalized(glm::cross(run, kUp)) * (radius * random.Float(-kStray, kStray));
        AddCrag(summits[i] + stray + kUp * random.Float(0, rise), random, placed);
    }
    return placed;
}

// The lowest ground around it, so that nothing passes underneath.
float Cliffs::FootOf(Vec3 summit) const {
    Ground* ground = GetWorld().FindByType<Ground>();
    if (!ground) return std::min(0.0f, summit.y - 1);
    // Starts one below the summit, so a crag is at least 1 high even where the ground rises above
    // it.
    float foot = summit.y - 1;
    for (int yaw = 0; yaw < 360; yaw += 45) {
        // Samples eight points at the largest radius a crag can have. Ground heights are in world
        // space and summits in the owner's, hence the way there and back.
        const Vec3 world = Owner().ToWorld(summit + Heading(yaw) * radius * kLargest);
        foot = std::min(foot, Owner().ToLocal({world.x, ground->HeightAt(world.x, world.z), world.z}).y);
    }
    return foot;
}

void Cliffs::AddCrag(Vec3 summit, Random& random, std::vector<Placed>& placed) const {
    const float foot = FootOf(summit);
    Crag crag{radius * random.Float(kSmallest, kLargest), -1, summit.y - foot, color.Rgb()};
    if (!bare) crag.turf = turf.Rgb();
    crag.course = course;
    // Captures the crag by value, because the recipe is handed to the sculpture and must not refer
    // to this function's locals.
    const auto recipe = [crag](MeshBuilder& mesh, Purpose purpose) {
        mesh.brush.grain = 0.8f;
        crag.Build(mesh, purpose);
    };
    placed.push_back(
        {std::make_shared<Sculpture>(recipe, random.Int(0, 1 << 30)), Moved(Raised(Flat(summit), foot)), crag.radius});

    // A growth of 2.5 gives two models and a third half of the time: rolls below 1 pass against
    // 2.5 and 1.5, and then have an even chance against 0.5.
    for (float left = growth; !models.empty() && random.Float() < left; --left) {
        const Data& model = models[random.Int(0, int(models.size()))];
        const float yaw = random.Float(0, 360), size = random.Float(0.75f, 1.2f);
        const Vec3 spot = summit + Heading(yaw) * crag.radius * random.Float(0.2f, 0.55f);
        placed.push_back({GetSystem<SculptureCache>().Get(model, random.Int(0, kVariants)),
                          Compose(spot, AroundAxis(yaw, kUp), Vec3(size))});
    }
}

}  // namespace tide
