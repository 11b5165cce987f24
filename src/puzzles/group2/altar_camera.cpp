/*
 * Takes over the view for a while after the character touches a turning device. Called once a
 * frame, it counts the player's camera counter down, holds a second camera behind and above the
 * character, and turns it towards the target. The follow camera is off meanwhile but is given the
 * same pose, and it comes back when the count runs out.
 */
#include "puzzles/group2/group2.h"
#include "puzzles/script/context.h"

namespace tide::puzzles::group2 {
namespace {

constexpr int kNewContact = 30;  // What the character sets its counter to.
constexpr float kPitch = 20;

void TakePose(SceneObject& camera, const SceneObject& from) {
    camera.SetRotation(from.Rotation());
    camera.SetPosition(from.Position());
}

// Only the altar has something to aim at.
float TargetYaw(const Context& context, float cameraYaw) {
    // Returning the camera's own yaw makes the turn below zero degrees, so the heading is kept.
    if (context.player.playerCamGimicName() != "rotategimic") return cameraYaw;
    const SceneObject* aim = context.world.Find("/BeachMap02/Gimic00/rollalter/rollalternull");
    return aim ? FoldAngle(YawOf(aim->Position() - context.player.Owner().Position())) : cameraYaw;
}

}  // namespace

void roteteGimicComera(Context& context) {
    Player2& player = context.player;
    const int framesLeft = player.playerCamGimic();
    if (framesLeft <= 0) return;

    SceneObject& camera = context.FallCamera();
    SceneObject& followCamera = player.At("PlayerGameCamera");
    if (framesLeft == kNewContact) {
        TakePose(camera, followCamera);
        Log::Debug("Altar camera yaw {}, follow camera yaw {}", camera.Euler().y, followCamera.Euler().y);
        context.SetFollowCameraActive(false);
    }

    const float cameraYaw = camera.Euler().y;
    const float targetYaw = TargetYaw(context, cameraYaw);
    camera.Show();
    player.SetGimicAngle(targetYaw);
    // Covers a share of the remaining angle equal to the frame time: 90 degrees off at 0.02
    // seconds turns 1.8. The clamp keeps a frame longer than a second from overshooting.
    const float yaw = cameraYaw + AngleBetween(cameraYaw, targetYaw) * Clamp01(context.world.FrameTime());
    const Vec3 reach = player.GameCameraLength();
    camera.SetLocalEuler({kPitch, yaw, 0});
    camera.SetPosition(player.Owner().Position() + kUp * reach.y - Heading(yaw) * reach.z);
    TakePose(followCamera, camera);  // So that the view does not jump when it takes over again.

    // Without a new contact, a count of 30 lasts thirty calls, and the one that finds 1 hands the
    // view back.
    player.SetPlayerCamGimic(framesLeft - 1);
    if (framesLeft == 1) {
        camera.Hide();
        context.SetFollowCameraActive(true);
    }
}

}  // namespace tide::puzzles::group2
