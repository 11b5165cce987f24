/*
 * Tests the figure's clips, textures and skin on their own, with no character controller involved.
 * Show loads the body as pc01 in a given animator state and look, after which a test sets animator
 * parameters or moves the root itself, steps the world and measures bones in world space. This
 * ties the clips to numbers that the movement code relies on, such as walking speeds and the end
 * of a climb.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/geometry/mesh.h"
#include "engine/render/skin_renderer.h"
#include "support/world_test.h"

namespace tide {
namespace {

constexpr const char* kLeftAnkle = "pc01/koshi1/momo_L_/hiza_L_/ashikubi_L_";
constexpr const char* kLeftWrist = "pc01/koshi1/hara1/kyobu1/sakotsu_L_/jyouwan_L_/hiji_L_/tekubi_L_";
// A point below and ahead of the ankle, in the ankle's own space, where the foot meets the ground.
constexpr Vec3 kBallFromAnkle{0, -0.075f, 0.11f};

class FigureTest : public WorldTest {
protected:
    Animator& Show(std::string_view state, int look = 0) {
        LoadObjects(fmt::format("- {{prefab: Figure/Body, name: pc01, with: {{state: {}, look: {}}}}}", state, look));
        return At("pc01").Need<Animator>();
    }
};

TEST_F(FigureTest, AFootOnTheGroundDoesNotSkate) {
    const struct {
        const char* state;
        int gear;
        float speed;
    } gaits[] = {{"walk", 0, 0.8f}, {"walk", 0, 1.6f},       {"dush_low", 1, 3.2f},
                 {"dush", 2, 4.4f}, {"backwalk", 0, -1.66f}, {"push_loop", 0, 0.4f}};
    for (const auto& gait : gaits) {
        SCOPED_TRACE(gait.state);
        Animator& animator = Show(gait.state);
        // The parameters are set by hand to hold the gait, and the loop below asserts that the
        // state never changes.
        animator.SetBool("animWalkToStop", false);
        animator.SetInt("animDushState", gait.gear);
        animator.SetFloat("groundSpeed", std::abs(gait.speed));
        int framesPlanted = 0, footfalls = 0;
        // These starting values keep the first frame out of the counts: a last height of 1 cannot
        // be planted, and a sound already on at the start is no new footfall.
        Vec3 lastBall = kUp;
        bool wasSounding = true;
        while (animator.NormalizedTime() < 3) {
            // The root moves at the gait's speed, backwards for a negative one, so a planted foot
            // keeps its place only if the clip carries it back equally fast.
            At("pc01").SetPosition(At("pc01").Position() + kForward * gait.speed * kFixedStep);
            Step();
            ASSERT_EQ(animator.CurrentState(), gait.state);
            const Vec3 ball = At(kLeftAnkle).ToWorld(kBallFromAnkle);
            EXPECT_GT(ball.y, -0.005f);
            if (std::abs(ball.y) < 0.001f && std::abs(lastBall.y) < 0.001f) {
                ++framesPlanted;
                EXPECT_LT(glm::distance(ball, lastBall), 0.006f) << "at " << animator.NormalizedTime();
            }
            const bool sounds = animator.GetFloat("animStepSE") >= 0.85f;
            if (sounds && !wasSounding) {
                ++footfalls;
                EXPECT_LT(ball.y, 0.05f) << "the step is heard as the foot lands";
            }
            wasSounding = sounds;
            lastBall = ball;
        }
        // Without these minimums, a gait whose foot never touched down would pass with nothing
        // checked.
        EXPECT_GT(framesPlanted, 15);
        EXPECT_GE(footfalls, 2);
    }
}

TEST_F(FigureTest, TheClimbGripsTheLedgeAndEndsWhereTheBodyIsPut) {
    Animator& animator = Show("Noboru");
    StepSeconds(0.8f);
    EXPECT_NEAR(At(kLeftWrist).Position().y, 1.15f, 0.04f);
    ASSERT_TRUE(StepUntil([&] { return animator.NormalizedTime() >= 1; }, 1.25f));
    const Vec3 hips = At("pc01/koshi1").Position(), ankle = At(kLeftAnkle).Position();

    // The body is put where a climb leaves it, and hips and ankle must hardly move as the pose
    // changes. A new clip end or offset has to be matched on the other side, or the figure jumps.
    At("pc01").SetPosition({0, 1.15f, 0.635f});
    animator.Play("stop");
    Step();
    EXPECT_LT(glm::distance(At("pc01/koshi1").Position(), hips), 0.015f);
    EXPECT_LT(glm::distance(At(kLeftAnkle).Position(), ankle), 0.015f);
}

TEST_F(FigureTest, EveryLookHasItsNameItsPicturesAndASoundSkin) {
    Assets& assets = GetWorld().GetAssets();
    for (int look = 0; look < 16; ++look) {
        SCOPED_TRACE(look);
        for (const char* language : {"en", "jp"}) {
            EXPECT_TRUE(assets.Text(fmt::format("Text/{}/name_chara_{:02}", language, look)));
        }
        for (const char* picture : {"body00", "face00", "face01", "face02", "face03"}) {
            // Look 3, for example, needs Texture/Character/pc03/pc03_face00.svg.
            EXPECT_TRUE(assets.Locate(fmt::format("Texture/Character/pc{0:02}/pc{0:02}_{1}.svg", look, picture)));
        }
        Show("stop", look);
        int seen = 0, cast = 0;
        for (const char* name : {"head", "hair", "hand_00"}) {
            for (const MeshPart& part : At("pc01").At(name).Need<SkinRenderer>().Parts()) {
                (part.isSeen ? seen : cast) += part.mesh->TriangleCount();
                EXPECT_NE(part.isSeen, part.castsShadow);
                // Weights that do not add up to 1 would pull a vertex towards or away from the
                // origin as the bones move.
                EXPECT_TRUE(std::ranges::all_of(*part.weights, [](const SkinWeights& tie) {
                    return std::abs(tie.weights[0] + tie.weights[1] + tie.weights[2] + tie.weights[3] - 1) < 1e-4f;
                }));
            }
        }
        EXPECT_GT(seen, 4000);
        EXPECT_LT(seen, 7500);
        // The copy that casts the shadow is worth posing as well.
        EXPECT_LT(cast, seen * 0.6);
    }
}

}  // namespace
}  // namespace tide
