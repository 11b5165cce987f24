#include "engine/geometry/terrain/survey.h"

#include "engine/base/jobs.h"
#include "engine/geometry/noise.h"
#include "engine/geometry/terrain/landscape.h"

namespace tide {
namespace {

constexpr float kSkirt = 60, kSkirtGrid = 18;
constexpr float kCoarsestGrid = 8;
constexpr std::size_t kPointsPerJob = 512;
constexpr float kLandmarkClearance = 0.1f, kGridClearance = 0.55f;
// Below this, the bed is only seen through the water's colour.
constexpr float kDeep = -2.5f;

// The waterline moves far for a small error, so the fit is closest there.
float Tolerance(float height) {
    return height < kDeep ? 0.14f : height < -0.6f ? 0.07f : height < 0.3f ? 0.02f : 0.04f;
}

class Surveyor {
public:
    Surveyor(const Landscape& landscape, const Bounds& area, float detail)
        : mLandscape(landscape), mArea(area), mDetail(detail), mMesh(Corners()) {}

    HeightMesh Run() {
        for (const Landscape::Landmark& landmark : mLandscape.FormLandmarks()) AddLandmark(landmark);
        AddSkirt();
        for (const GridPoint& point : GridsOnLandscape()) Refine(point.exact, point.spacing);
        return std::move(mMesh);
    }

private:
    struct GridPoint {
        Vec3 exact;
        float spacing;
    };

    // The points of every grid, from the coarsest. The landscape's heights take most of a survey's time and are all
    // that can be worked out side by side: half of them then go unused, but the survey takes half the time.
    std::vector<GridPoint> GridsOnLandscape() const {
        std::vector<GridPoint> points;
        for (float spacing = kCoarsestGrid; spacing >= 1; spacing /= 2) {
            ForEachGridPoint(mArea, spacing, [&](Vec2 point) { points.push_back({Raised(point, 0), spacing}); });
        }
        Jobs jobs;
        for (std::size_t first = 0; first < points.size(); first += kPointsPerJob) {
            jobs.Add([&, first] {
                for (std::size_t i = first; i < std::min(first + kPointsPerJob, points.size()); ++i) {
                    points[i].exact.y = mLandscape.HeightAt(Flat(points[i].exact));
                }
            });
        }
        jobs.Run();
        return points;
    }

    Vec3 OnLandscape(Vec2 point) const { return Raised(point, mLandscape.HeightAt(point)); }

    std::array<Vec3, 4> Corners() const {
        const Vec2 low = Flat(mArea.min) - kSkirt, high = Flat(mArea.max) + kSkirt;
        return {OnLandscape(low), OnLandscape({low.x, high.y}), OnLandscape(high), OnLandscape({high.x, low.y})};
    }

    void AddLandmark(const Landscape::Landmark& landmark) {
        const Vec2 point = landmark.position;
        if (!IsInArea(point)) return;
        mLast = mMesh.Locate(point, mLast).triangle;
        if (mMesh.Clearance(point, mLast) < kLandmarkClearance) return;
        mOnWall.resize(mMesh.Points().size());
        mOnWall.push_back(landmark.steep);
        mMesh.Insert(OnLandscape(point), mLast);
    }

    // Haze is worked out at the points, so even the skirt needs a few.
    void AddSkirt() {
        const Bounds inner{mArea.min - kSkirt + 1.0f, mArea.max + kSkirt - kSkirtGrid / 4};
        ForEachGridPoint(inner, kSkirtGrid, [&](Vec2 point) {
            if (IsInArea(point)) return;
            mLast = mMesh.Locate(point, mLast).triangle;
            mMesh.Insert(OnLandscape(point), mLast);
        });
    }

    bool IsInArea(Vec2 point) const { return glm::clamp(point, Flat(mArea.min), Flat(mArea.max)) == point; }

    // A wall is as its rim and foot make it: a point on its face would only crumple it.
    bool IsOnWall(int triangle) const {
        const auto onWall = [&](int point) { return point < int(mOnWall.size()) && mOnWall[point]; };
        const Vec3 normal = mMesh.AreaNormal(triangle);
        return std::ranges::all_of(mMesh.Triangles()[triangle].corners, onWall) &&
               normal.y < kWallNormal * glm::length(normal);
    }

    void Refine(Vec3 exact, float spacing) {
        const Vec2 point = Flat(exact);
        const HeightMesh::Spot spot = mMesh.Locate(point, mLast);
        mLast = spot.triangle;
        const float meshed = mMesh.HeightAt(spot), clearance = mMesh.Clearance(point, mLast);
        if (clearance < kGridClearance || (spacing < 2 && meshed < kDeep && mDetail <= 1)) return;
        if (clearance < 1.5f && IsOnWall(mLast)) return;
        // Even level ground needs some points, since light and haze are worked out at them.
        const bool sparse = clearance > (exact.y < kDeep ? 5 : 3) / mDetail;
        if (sparse || std::abs(exact.y - meshed) * mDetail > Tolerance(exact.y)) mMesh.Insert(exact, mLast);
    }

    const Landscape& mLandscape;
    Bounds mArea;
    float mDetail;
    HeightMesh mMesh;
    std::vector<bool> mOnWall;
    int mLast = 0;
};

}  // namespace

HeightMesh Survey(const Landscape& landscape, const Bounds& area, float detail) {
    return Surveyor(landscape, area, detail).Run();
}

void ForEachGridPoint(const Bounds& area, float spacing, const std::function<void(Vec2)>& visit) {
    Random shake;
    const int columns = int(area.Size().x / spacing) + 1, rows = int(area.Size().z / spacing) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < columns; ++i) {
            const Vec2 cell{row % 2 ? columns - 1 - i : i, row};
            visit(Flat(area.min) + (cell + Vec2{shake.Float(0, 0.2f), shake.Float(0, 0.2f)}) * spacing);
        }
    }
}

}  // namespace tide
