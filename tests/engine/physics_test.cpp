/*
 * Builds small scenes from text, steps the world and checks ray casts, contact reports and the
 * motion of bodies and of a walking character. Walk sets the walker's horizontal velocity anew
 * before each frame, and results are read back from object positions, from rays or from a
 * ContactLog. The shared floors have their top at y = 0 and the walker's position is the bottom of
 * its capsule, so the y of Feet is the height above such a floor.
 */
#include "engine/physics/physics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/geometry/mesh_source.h"
#include "engine/physics/character_body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "support/world_test.h"

namespace tide {
namespace {

// A finely divided floor from z = -10 to 30, which is level up to z = 2 and then rises to `top` at `slope` degrees.
class Hillside : public MeshSource {
public:
    static void Describe(TypeInfo<Hillside>& type) {
        type.Field("slope", &Hillside::slope).Field("top", &Hillside::top);
    }

    std::span<const MeshPiece> Pieces() override { return {}; }
    // Kept, as the game's own sources keep theirs.
    std::shared_ptr<const SolidMesh> Solid() override {
        // Slope and top are read once, when the mesh is first asked for; changing them later does
        // not alter the kept mesh.
        if (mSolid) return mSolid;
        // Points are 0.5 apart: x runs from -5.1 to 4.9 and z from -10 to 30. The odd 0.1 keeps x
        // = 0 off the columns of points.
        constexpr std::uint32_t kColumns = 21, kRows = 81;
        auto mesh = std::make_shared<SolidMesh>();
        for (std::uint32_t i = 0; i < kColumns * kRows; ++i) {
            const float x = 0.5f * float(i % kColumns) - 5.1f, z = 0.5f * float(i / kColumns) - 10;
            mesh->points.emplace_back(x, std::clamp((z - 2) * std::tan(slope * kDegreesToRadians), 0.0f, top), z);
            // The first column and row only lend their points. Each other point closes the square
            // behind it with two triangles, wound so that their normals point up.
            if (i % kColumns == 0 || i < kColumns) continue;
            mesh->indices.insert(mesh->indices.end(), {i, i - kColumns, i - 1, i - 1, i - kColumns, i - kColumns - 1});
        }
        return mSolid = mesh;
    }

    float slope = 0, top = 3;

private:
    std::shared_ptr<const SolidMesh> mSolid;
};

class ContactLog : public Component {
public:
    void OnContactBegin(const Contact& contact) override { lines.push_back("begin " + contact.other.Name()); }
    void OnContactEnd(const Contact& contact) override { lines.push_back("end " + contact.other.Name()); }
    void OnTriggerEnter(SceneObject& other) override { lines.push_back("enter " + other.Name()); }
    void OnTriggerExit(SceneObject& other) override { lines.push_back("exit " + other.Name()); }

    std::vector<std::string> lines;
};

// The centre is at half the height, which puts the capsule's lowest point at the object's
// position. The separate layer lets rays leave the walker out.
const std::string kWalker = R"(
- name: walker
  layer: Character
  CharacterBody: {mass: 50}
  CapsuleCollider: {radius: 0.3, height: 1.6, centre: [0, 0.8, 0]}
)";
const std::string kMeshFloor = "- {name: floor, Hillside: {}, MeshCollider: {}}\n";
const std::string kBoxFloor = "- {name: floor, BoxCollider: {size: [40, 1, 40], centre: [0, -0.5, 0]}}\n";
// One-unit boxes laid end to end, so that whatever crosses them meets a seam at each unit.
const std::string kTiledFloor =
    "- {repeat: 30, name: tile, position: [0, -0.5, $(i - 2)], BoxCollider: {size: [6, 1, 1]}}\n";

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { GetWorld().Components().Add<Hillside>(); }

    Physics& GetPhysics() { return GetWorld().GetSystem<Physics>(); }
    Vec3 Feet() { return At("walker").Position(); }

    // Drives the walker as a game would, and calls `each` after every frame.
    void Walk(
        Vec3 pace, float seconds, const std::function<void()>& each = [] {}) {
        Body& body = At("walker").Need<Body>();
        for (int frame = 0; frame < int(seconds * kFramesPerSecond); ++frame) {
            // Keeps the vertical speed, or gravity could not build up a fall.
            body.SetVelocity({pace.x, body.Velocity().y, pace.z});
            Step();
            each();
        }
    }

    float TopAt(float x, float z) {
        // Starts at y = 20 and so sees only what is below that; -1 stands for no hit.
        const std::optional<RayHit> hit = GetPhysics().CastRay({{x, 20, z}, kDown});
        return hit ? hit->point.y : -1;
    }
};

TEST_F(PhysicsTest, RaysFindEveryShapeAtItsScaleAndMissItFromInside) {
    // The object sits at y = 1 at scale 2, so each top is 1 plus twice the collider's own: for the
    // box 1 + 2 * (0.5 + 0.575) = 3.15.
    const struct {
        const char* collider;
        float top;
    } cases[] = {
        {"BoxCollider: {size: [1, 1.15, 1], centre: [0, 0.5, 0]}", 3.15f},
        {"SphereCollider: {radius: 0.4}", 1.8f},
        {"CapsuleCollider: {radius: 0.3, height: 1.6}", 2.6f},
        {"CylinderCollider: {height: 3}", 4},
        {"HullCollider: {points: [[-1, -1, -1], [1, -1, -1], [0, -1, 1], [-1, 1, -1], [1, 1, -1], [0, 1, 1]]}", 3},
        {"Hillside: {}, MeshCollider: {}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collider);
        LoadObjects(fmt::format("- {{name: thing, position: [5, 1, 5], yaw: 30, scale: 2, {}}}", c.collider));
        const RayHits hits = GetPhysics().CastRayAll({{5, 20, 5}, kDown});
        ASSERT_EQ(hits.size(), 1);
        EXPECT_NEAR(hits[0].point.y, c.top, 0.01f);
        EXPECT_GT(hits[0].normal.y, 0.98f);
        // Starts inside the solid shapes and just under the flat mesh, and must hit neither from
        // there.
        EXPECT_FALSE(GetPhysics().CastRay({{5, 0.95f, 5}, kUp}));
    }
}

// A scene's meshes get their search trees side by side; each collider must find its own.
TEST_F(PhysicsTest, MeshesLoadedTogetherKeepTheirOwnShapes) {
    LoadObjects(R"(
- {name: level, Hillside: {}, MeshCollider: {}}
- {name: steep, position: [20, 0, 0], Hillside: {slope: 30}, MeshCollider: {}}
- {name: twice, position: [40, 0, 0], scale: [1, 2, 1], Hillside: {slope: 30}, MeshCollider: {}}
)");
    // At z = 10 a 30 degree slope would have climbed 8 * tan 30 = 4.6, so it is already at its top
    // of 3, which the third object's y scale doubles to 6.
    EXPECT_NEAR(TopAt(0, 10), 0, 0.01f);
    EXPECT_NEAR(TopAt(20, 10), 3, 0.01f);
    EXPECT_NEAR(TopAt(40, 10), 6, 0.01f);
}

TEST_F(PhysicsTest, RaysComeNearestFirstAndHonourLayersAndLength) {
    LoadObjects(R"(
- {name: low, layer: Ground, BoxCollider: {}}
- {name: high, layer: Check, position: [0, 4, 0], BoxCollider: {trigger: true}}
- {name: middle, layer: NoRays, position: [0, 2, 0], BoxCollider: {}}
)");
    const auto names = [&](LayerMask layers, float length) {
        std::string found;
        for (const RayHit& hit : GetPhysics().CastRayAll({{0, 10, 0}, kDown}, layers, length)) {
            found += hit.object->Name() + " ";
        }
        return found;
    };
    EXPECT_EQ(names(LayerMask::All(), 100), "high middle low ");
    EXPECT_EQ(names(Physics::kWorldLayers, 100), "high low ");
    EXPECT_EQ(names(Layer::Ground, 100), "low ");
    // Tops are at 4.5, 2.5 and 0.5, so from y = 10 a length of 8 reaches the first two, at 5.5 and
    // 7.5, but not the last at 9.5.
    EXPECT_EQ(names(LayerMask::All(), 8), "high middle ");
}

TEST_F(PhysicsTest, RaysSeeChangesAtOnceEvenWhilePaused) {
    LoadObjects(R"(
- name: cart
  Body: {kinematic: true}
  BoxCollider: {}
  children: [{name: load, position: [2, 0, 0], BoxCollider: {}}]
)");
    // No simulated time passes from here on, so the rays have to pick up moves, scales and hiding
    // without a physics step.
    GetWorld().SetTimeScale(0);
    Step();
    At("cart").SetPosition({10, 1, 0});
    EXPECT_EQ(TopAt(0, 0), -1);
    EXPECT_EQ(TopAt(12, 0), 1.5f);
    At("cart/load").SetLocalPosition({5, 1, 0});
    EXPECT_EQ(TopAt(15, 0), 2.5f);
    At("cart/load").SetLocalScale(Vec3(3));
    EXPECT_EQ(TopAt(16, 0), 3.5f);
    At("cart/load").Hide();
    EXPECT_EQ(TopAt(15, 0), -1);
    At("cart").Hide();
    At("cart/load").Show();
    EXPECT_EQ(TopAt(10, 0), -1);
    At("cart").Show();
    EXPECT_EQ(TopAt(15, 0), 3.5f);
}

TEST_F(PhysicsTest, CapsuleQueriesSeeOnlySolids) {
    LoadObjects(kMeshFloor + R"(
- {name: zone, position: [0, 1, 2], BoxCollider: {trigger: true}}
- {name: wall, position: [0, 1, 5], BoxCollider: {size: [4, 2, 1]}}
)");
    EXPECT_FALSE(GetPhysics().FindOverlap({.foot = {0, 0.05f, 2}}));
    EXPECT_TRUE(GetPhysics().FindOverlap({.foot = {0, 0.05f, 4.3f}}));
    EXPECT_TRUE(GetPhysics().FindOverlap({.foot = {0, -0.1f, 0}}));
}

TEST_F(PhysicsTest, ContactsAndTriggersAreReportedOncePerPair) {
    LoadObjects(kBoxFloor + R"(
- {name: zone, position: [0, 2, 0], BoxCollider: {trigger: true}}
- name: crate
  position: [0, 4, 0]
  Body: {}
  children: [{name: shell, BoxCollider: {size: 0.5}}]
)");
    // The body is on crate and its collider on shell: crate hears of the contact, but the floor is
    // told the name of the shell.
    const auto& crate = At("crate").Add<ContactLog>().lines;
    const auto& floor = At("floor").Add<ContactLog>().lines;
    StepSeconds(4);
    EXPECT_NEAR(At("crate").Position().y, 0.25f, 0.01f);
    At("floor").Hide();  // The crate is asleep by now.
    StepSeconds(1);
    EXPECT_LT(At("crate").Position().y, -3);
    EXPECT_THAT(crate, testing::ElementsAre("enter zone", "exit zone", "begin floor", "end floor"));
    // The floor was hidden when the contact ended and is not told of it.
    EXPECT_THAT(floor, testing::ElementsAre("begin shell"));
}

TEST_F(PhysicsTest, AKinematicOrPinnedBodyFallsOnlyOnceItIsFreed) {
    LoadObjects("- {name: rock, Body: {kinematic: true, gravity: false}, BoxCollider: {}, FixedJoint: {}}");
    Body& body = At("rock").Need<Body>();
    body.SetGravity(true);
    // Gravity is on but the body is still kinematic; in the next half second it is free of that,
    // but the joint still holds it.
    StepSeconds(0.5f);
    body.SetKinematic(false);
    StepSeconds(0.5f);
    EXPECT_EQ(At("rock").Position().y, 0);
    At("rock").Need<FixedJoint>().Remove();
    StepSeconds(1);
    EXPECT_NEAR(At("rock").Position().y, -4.9f, 0.2f);
}

TEST_F(PhysicsTest, TheCharacterKeepsToSlopesUpAndDownAndIsStoppedBySteepOnes) {
    for (const float slope : {0, 15, 30, 44, 48, 70}) {
        SCOPED_TRACE(slope);
        LoadObjects(kWalker + fmt::format("- {{name: floor, Hillside: {{slope: {}}}, MeshCollider: {{}}}}", slope));
        float highestHop = 0;
        const auto measure = [&] {
            // Looks at the Default layer only, so that the ray from above the feet does not hit
            // the walker.
            const auto below = GetPhysics().CastRay({Feet() + kUp, kDown}, Layer::Default);
            highestHop = std::max(highestHop, Feet().y - below.value().point.y);
        };
        Walk({0.3f, 0, 4}, 5, measure);
        // Slopes of 48 and 70 act as a wall: the walker stays at the foot and drifts 0.3 * 5 = 1.5
        // sideways.
        if (slope > 46) {
            EXPECT_LT(Feet().y, 0.02f);
            EXPECT_NEAR(Feet().x, 1.5f, 0.1f) << "it slides along the wall";
            continue;
        }
        EXPECT_NEAR(Feet().y, slope > 0 ? 3 : 0, 0.01f);
        Walk({0, 0, -4}, 5.5f, measure);
        EXPECT_NEAR(Feet().y, 0, 0.01f);
        // The round foot stands this far above a slope.
        EXPECT_LT(highestHop, 0.3f / CosDegrees(slope) - 0.3f + 0.02f);
    }
}

TEST_F(PhysicsTest, TheCharacterDoesNotCreepOnASlope) {
    LoadObjects(kWalker + "- {name: floor, Hillside: {slope: 44}, MeshCollider: {}}");
    Walk({0, 0, 4}, 1);
    Walk({}, 0.5f);
    const Vec3 stood = Feet();
    ASSERT_GT(stood.y, 0.5f);
    Walk({}, 30);
    EXPECT_LT(glm::distance(Feet(), stood), 0.01f);
}

TEST_F(PhysicsTest, TheCharacterTakesLowStepsOnly) {
    for (const float height : {0.1f, 0.18f, 0.23f, 0.5f}) {
        for (const float speed : {1.0f, 4.4f}) {
            SCOPED_TRACE(fmt::format("{} high at {}", height, speed));
            // The step's box is 2 high and 20 long, so its top is at the given height and its face
            // at z = 2, which both speeds reach.
            LoadObjects(
                kWalker + kTiledFloor +
                fmt::format("- {{name: step, position: [0, {}, 12], BoxCollider: {{size: [4, 2, 20]}}}}", height - 1));
            Walk({0, 0, speed}, 4);
            EXPECT_NEAR(Feet().y, height < 0.2f ? height : 0, 0.01f);
        }
    }
}

TEST_F(PhysicsTest, AThrownCharacterDoesNotPassThroughAThinWall) {
    for (int start = 0; start < 8; ++start) {
        LoadObjects(kWalker + kMeshFloor + "- {name: wall, position: [0, 1, 3], BoxCollider: {size: [4, 2, 0.1]}}");
        // Shifting the start by 0.05 changes where the frames fall before the wall, as a fast body
        // might slip through from some places only.
        At("walker").SetPosition({0, 0, 0.05f * float(start)});
        Walk({0, 0, 24}, 0.5f);
        // The wall's near face is at 2.95, less the capsule's radius of 0.3.
        EXPECT_NEAR(Feet().z, 2.65f, 0.03f);
    }
}

TEST_F(PhysicsTest, MoversCarryTheCharacter) {
    for (const Vec3 pace : {Vec3(3, 0, 0), Vec3(0, 2, 0), Vec3(0, -1, 1)}) {
        LoadObjects(kWalker + "- {name: lift, BoxCollider: {size: [2, 0.3, 2], centre: [0, -0.15, 0]}}");
        Walk({}, 0.2f);
        // The walker's own pace is zero, so it moves only if the lift takes it along.
        Walk({}, 3, [&] { At("lift").SetPosition(At("lift").Position() + pace * kFixedStep); });
        Walk({}, 0.5f);
        EXPECT_LT(glm::distance(Feet(), At("lift").Position()), 0.08f) << pace.x << " " << pace.y;
    }
}

TEST_F(PhysicsTest, AStoneSlidesStraightWhilePushedAndStopsDead) {
    for (const std::string& floor : {kMeshFloor, kBoxFloor, kTiledFloor}) {
        SCOPED_TRACE(floor);
        LoadObjects(kWalker + floor + R"(
- name: stone
  position: [0.2, 0, 1]
  Body: {mass: 300, turns: 0, stopsDead: true}
  BoxCollider: {size: [1.13, 1.15, 1.13], centre: [0, 0.575, 0], friction: 0.3}
)");
        // The walker pushes 0.2 off the stone's middle, which must not send the stone sideways.
        Walk({0, 0, 2.65f}, 10);
        const Vec3 left = At("stone").Position();
        EXPECT_NEAR(left.z, 4.5f, 0.4f);
        EXPECT_NEAR(left.x, 0.2f, 0.02f);
        Walk({}, 1);
        EXPECT_LT(glm::distance(At("stone").Position(), left), 0.01f);
    }
}

TEST_F(PhysicsTest, AnAltarIsPushedRoundByItsArmAndStaysWhereItIsLeft) {
    LoadObjects(kWalker + kBoxFloor + R"(
- name: altar
  position: [-1.4, 0, 1]
  Body: {mass: 300, inertia: 1000, moves: 0, turns: [0, 1, 0], stopsDead: true, gravity: false}
  CylinderCollider: {radius: 0.5, height: 1, centre: [0, 0.55, 0]}
  children: [{name: arm, position: [1.1, 0.75, 0], BoxCollider: {size: [1.4, 0.5, 0.2], grips: true}}]
)");
    // The push is aimed anew each frame, along the altar's forward direction as it turns. Walk
    // cuts its frame count to a whole number, and the 1.01 keeps rounding from making that none.
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) Walk(At("altar").Forward() * 3.8f, 1.01f * kFixedStep);
    const float turned = AngleBetween(0, At("altar").LocalEuler().y);
    EXPECT_LT(turned, -60);
    EXPECT_GT(turned, -150);
    Walk({}, 1);
    EXPECT_NEAR(AngleBetween(turned, At("altar").LocalEuler().y), 0, 0.5f);
    EXPECT_EQ(At("altar").Position(), Vec3(-1.4f, 0, 1));
}

TEST_F(PhysicsTest, ASeesawTipsUnderTheCharacterUnlessItIsHeld) {
    for (const bool held : {false, true}) {
        LoadObjects(kWalker + kBoxFloor + R"(
- name: seesaw
  position: [0, 0.85, 4]
  Body: {mass: 40, spinDamping: 0.9, sleeps: false}
  BoxCollider: {size: [1.5, 0.12, 6]}
  HingeJoint: {anchor: [0, 0, 0.15], axis: [1, 0, 0]}
)");
        // The hinge is 0.15 beyond the plank's middle, so the near end is heavier and sinks to the
        // floor while the walker waits.
        Walk({}, 4);
        At("seesaw").Need<Body>().SetKinematic(held);
        float highest = 0;
        Walk({0, 0, 2}, 4.5f, [&] { highest = std::max(highest, Feet().y); });
        EXPECT_GT(Feet().z, 7);
        // A held plank keeps its tilt, and the walker climbs to the raised far end; a free one
        // tips once the walker is past the hinge, so the climb ends lower.
        EXPECT_NEAR(highest, held ? 1.67f : 1.1f, 0.15f);
    }
}

}  // namespace
}  // namespace tide
