/*
 * Moves and scales objects and sends them values over time, one step per frame for each running
 * tween. Start puts a tween in the list, and Animate walks it through Advance, which works out the
 * share of the way, applies it and then sends the callbacks. Since these may start or stop tweens
 * in mid-walk, a tween is ended by emptying its handle, and only the end of Animate erases it.
 */
#include "engine/animation/tween.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

enum class TweenKind { Move, Scale, Value };

// Frame times that add up to a whole duration may fall a hair short of it.
constexpr double kTimeTolerance = 1e-5;

// An axis without a target keeps what the object has now, so other code may move it meanwhile. The
// last step skips Lerp to land exactly on the target.
Vec3 Between(Vec3 current, Vec3 from, const AxisTargets& to, float share) {
    const auto axis = [share](float kept, float first, std::optional<float> last) {
        if (!last) return kept;
        return share == 1 ? *last : Lerp(first, *last, share);
    };
    return {axis(current.x, from.x, to.x), axis(current.y, from.y, to.y), axis(current.z, from.z, to.z)};
}

// With 2 seconds a pass, 3.5 elapsed are 1.75 passes: 0.75 of the way when looping, 0.25 when
// going back and forth.
float ShareOfPass(const TweenOptions& options, double elapsed) {
    if (options.seconds <= 0) return 1;
    const double passes = elapsed / options.seconds;
    switch (options.loop) {
        case LoopKind::Loop: return float(std::fmod(passes, 1));
        case LoopKind::PingPong: return PingPong(float(std::fmod(passes, 2)), 1);
        case LoopKind::None: break;
    }
    // Exactly 1 at the end, as Advance compares with it to tell that the tween is complete.
    return elapsed + kTimeTolerance >= options.seconds ? 1 : float(passes);
}

}  // namespace

struct Tweens::Tween {
    Handle<SceneObject> object;  // Emptied to stop it, as callbacks may stop tweens while the list is walked.
    TweenKind kind;
    Vec3 from;
    AxisTargets to;
    TweenOptions options;
    double elapsed = 0;
    bool paused = false;
};

Tweens::Tweens(World& world) : mWorld(world) {}
Tweens::~Tweens() = default;

void Tweens::MoveTo(SceneObject& object, const AxisTargets& position, TweenOptions options) {
    Start({object, TweenKind::Move, object.Position(), position, std::move(options)});
}

void Tweens::ScaleTo(SceneObject& object, const AxisTargets& scale, TweenOptions options) {
    Start({object, TweenKind::Scale, object.LocalScale(), scale, std::move(options)});
}

void Tweens::ValueTo(SceneObject& object, float from, float to, TweenOptions options) {
    Start({object, TweenKind::Value, Vec3(from), {.x = to}, std::move(options)});
}

void Tweens::Start(Tween tween) {
    for (Tween& other : mTweens) {
        const bool rivals = other.object == tween.object && other.kind == tween.kind &&
                            (tween.kind != TweenKind::Value || other.options.onUpdate == tween.options.onUpdate);
        if (rivals) other.object = {};
    }
    mTweens.push_back(std::move(tween));
}

void Tweens::Pause(SceneObject& object) {
    for (Tween& tween : mTweens) {
        if (tween.object.Get() == &object) tween.paused = true;
    }
}

void Tweens::Resume(SceneObject& object) {
    for (Tween& tween : mTweens) {
        if (tween.object.Get() == &object) tween.paused = false;
    }
}

void Tweens::Stop(SceneObject& object) {
    for (Tween& tween : mTweens) {
        if (tween.object.Get() == &object) tween.object = {};
    }
}

void Tweens::StopAll() {
    for (Tween& tween : mTweens) tween.object = {};
}

void Tweens::Animate() {
    // Those that callbacks start now take their first step in the next frame.
    for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) Advance(i);
    std::erase_if(mTweens, [](const Tween& tween) { return !tween.object; });
}

void Tweens::Advance(std::size_t index) {
    Tween& tween = mTweens[index];
    SceneObject* object = tween.object.Get();
    // No time is counted here, so a hidden or paused tween later goes on from where it was.
    if (!object || !object->IsActive() || tween.paused) return;

    tween.elapsed += tween.options.unscaled ? kFixedStep : mWorld.FrameTime();
    const float time = ShareOfPass(tween.options, tween.elapsed);
    const float share = Eased(tween.options.ease, time);
    const bool complete = tween.options.loop == LoopKind::None && time == 1;
    Argument value;
    switch (tween.kind) {
        case TweenKind::Move: object->SetPosition(Between(object->Position(), tween.from, tween.to, share)); break;
        case TweenKind::Scale: object->SetLocalScale(Between(object->LocalScale(), tween.from, tween.to, share)); break;
        case TweenKind::Value: value = Between({}, tween.from, tween.to, share).x; break;
    }

    // A callback may start tweens, which moves the list: `tween` is not to be used from here on.
    if (const std::string onUpdate = tween.options.onUpdate; !onUpdate.empty()) object->Send(onUpdate, value);
    // The callback may have stopped or replaced this tween, which then must not complete. The
    // index still holds, as nothing is erased during the walk.
    if (!complete || !mTweens[index].object) return;
    mTweens[index].object = {};
    // The name is copied, since the callback may start a tween and so move the string it came
    // from.
    if (const std::string onComplete = mTweens[index].options.onComplete; !onComplete.empty()) object->Send(onComplete);
}

}  // namespace tide
