/*
 * Checks how an object's angles, axes and place in its parent's space are set, read back and
 * turned into world space, on small scenes loaded from YAML text.
 */
#include "support/world_test.h"

namespace tide {
namespace {

using PoseTest = WorldTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(PoseTest, AnglesReadBackExactlyAsSet) {
    LoadObjects("- {name: a, position: [3, 0, 0], children: [{name: b}]}");
    SceneObject& bar = At("a/b");
    bar.SetLocalEuler({100, 360, -72});
    // 360 wraps to 0 and -72 to 288, while 100 must stay as given and not come back as an equal
    // turn below 90.
    EXPECT_EQ(bar.LocalEuler(), Vec3(100, 0, 288));
    EXPECT_EQ(bar.Euler(), Vec3(100, 0, 288));
    bar.SetLocalRotation(FromEuler({20, 250, 330}));
    ExpectNear(bar.LocalEuler(), {20, 250, 330});
}

TEST_F(PoseTest, AxesAreLeftHandedAndApplyZThenXThenY) {
    LoadObjects("- {name: a, rotation: [90, 90, 90]}\n- {name: b, yaw: 90}");
    ExpectNear(At("b").Forward(), {1, 0, 0});
    // Z leaves forward alone, X by 90 turns it down, and Y leaves down alone. Every other order of
    // the three ends on another axis.
    ExpectNear(At("a").Forward(), {0, -1, 0});
    ExpectNear(At("a").Right(), {1, 0, 0});
    ExpectNear(FromEuler(ToEuler(At("a").Rotation())) * kRight, {1, 0, 0});
}

TEST_F(PoseTest, ChildrenFollowTheirParentAndCanLeaveItInPlace) {
    LoadObjects("- {name: a, yaw: 90, scale: 2, children: [{name: b, position: [0, 0, 1]}]}");
    SceneObject& child = At("a/b");
    ExpectNear(child.Position(), {2, 0, 0});
    At("a").SetLocalPosition({0, 5, 0});
    ExpectNear(child.Position(), {2, 5, 0});
    child.SetPosition({0, 5, 4});
    // Less the parent's (0, 5, 0) this is (0, 0, 4), which the yaw undone makes (-4, 0, 0) and the
    // scale of 2 halves.
    ExpectNear(child.LocalPosition(), {-2, 0, 0});
    child.SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {0, 5, 4});
    ExpectNear(child.Forward(), {1, 0, 0});
}

}  // namespace
}  // namespace tide
