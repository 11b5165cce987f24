/*
 * Runs scale and move tweens on the owner and passes their completion on to another object. A
 * start call hands the tween a method name to call back, and OnAnimationCompleted then reports to
 * the target. For the falling kind it also starts the next leg, with mAnimCount and mPositionScale
 * carrying the progress from one leg to the next.
 */
#include "core/widgets/bouncing_animations.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

// Both components answer to it, so a sign that drops and also bounces needs an object for each.
constexpr const char* kCompleted = "OnAnimationCompleted";

void Report(Handle<SceneObject> target, const std::string& method) {
    if (target && !method.empty()) target->Send(method);
}

}  // namespace

void ScaleBouncingAnimation::Describe(TypeInfo<ScaleBouncingAnimation>& type) {
    type.Field("lastScale", &ScaleBouncingAnimation::lastScale)
        .Field("scalingTime", &ScaleBouncingAnimation::scalingTime)
        .Field("targetObject", &ScaleBouncingAnimation::targetObject)
        .Field("methodName", &ScaleBouncingAnimation::methodName);
    // Registered under the same string that the tween gets as onComplete, so the two must stay
    // equal for the callback to be found.
    type.Method("StartAnimation", &ScaleBouncingAnimation::StartAnimation)
        .Method(kCompleted, &ScaleBouncingAnimation::OnAnimationCompleted);
}

void ScaleBouncingAnimation::StartAnimation() {
    GetSystem<Tweens>().ScaleTo(Owner(), {.x = lastScale.x, .y = lastScale.y},
                                {.seconds = scalingTime, .onComplete = kCompleted});
}

void ScaleBouncingAnimation::OnAnimationCompleted() { Report(targetObject, methodName); }

void FallBouncingAnimation::Describe(TypeInfo<FallBouncingAnimation>& type) {
    type.Field("targetPositions", &FallBouncingAnimation::targetPositions)
        .Field("moveTimes", &FallBouncingAnimation::moveTimes)
        .Field("easeType", &FallBouncingAnimation::easeType)
        .Field("loopType", &FallBouncingAnimation::loopType)
        .Field("targetObject", &FallBouncingAnimation::targetObject)
        .Field("methodName", &FallBouncingAnimation::methodName);
    type.Method(kCompleted, &FallBouncingAnimation::OnAnimationCompleted);
}

void FallBouncingAnimation::StartAnimation(Vec2 scale) {
    mAnimCount = 0;
    mPositionScale = scale;
    StartTween();
}

void FallBouncingAnimation::StartAnimation(LoopKind loop, Vec2 scale) {
    GetSystem<Tweens>().Stop(Owner());
    // Set before the start, because StartTween reads it. It also stays in force for later calls
    // that give only a scale.
    loopType = loop;
    StartAnimation(scale);
}

void FallBouncingAnimation::StartTween() {
    // A leg needs both a point and a time, so the shorter list decides. With three points and two
    // times, legs 0 and 1 run and leg 2 is logged instead of started.
    if (std::size_t(mAnimCount) >= std::min(targetPositions.size(), moveTimes.size())) {
        Log::ErrorOnce("{}: FallBouncingAnimation has no point or no time for leg {}", Owner().Path(), mAnimCount);
        return;
    }
    const Vec2 target = targetPositions[mAnimCount] * mPositionScale;
    GetSystem<Tweens>().MoveTo(
        Owner(), {.x = target.x, .y = target.y},
        {.seconds = moveTimes[mAnimCount], .ease = easeType, .loop = loopType, .onComplete = kCompleted});
}

void FallBouncingAnimation::OnAnimationCompleted() {
    // Only a move without a loop goes on to the next point; otherwise the same leg is started
    // again. With two points the count goes 0, 1, 2, and at 2 no further tween starts, but the
    // landing is still reported.
    if (loopType == LoopKind::None) ++mAnimCount;
    if (mAnimCount < int(targetPositions.size())) StartTween();
    Report(targetObject, methodName);
}

}  // namespace tide
