#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/system.h"

namespace tide {

class SceneObject;
class World;

enum class LoopKind { None, Loop, PingPong };

struct TweenOptions {
    float seconds = 1;  // Of one pass.
    Ease ease = Ease::OutExpo;
    LoopKind loop = LoopKind::None;
    bool unscaled = false;  // Runs on while the time scale is 0.
    // Methods sent to the tweened object. A value tween's `onUpdate` carries the value; a looping tween never
    // completes.
    std::string onUpdate;
    std::string onComplete;
};

// An axis that is left out is not touched.
struct AxisTargets {
    std::optional<float> x, y, z;
};

// Animations that code starts: `GetSystem<Tweens>().ScaleTo(Owner(), {.x = 2, .y = 2}, {.seconds = 0.3f})`.
// A tween waits while its object is hidden and ends with it. A new one replaces the object's tween of the same kind
// (for values: with the same `onUpdate`), which then does not complete.
class Tweens final : public System {
public:
    explicit Tweens(World& world);
    ~Tweens() override;

    // The world position.
    void MoveTo(SceneObject& object, const AxisTargets& position, TweenOptions options = {});
    // The local scale.
    void ScaleTo(SceneObject& object, const AxisTargets& scale, TweenOptions options = {});
    void ValueTo(SceneObject& object, float from, float to, TweenOptions options = {});

    // Each acts on all the tweens of the object, and leaves it where it is.
    void Pause(SceneObject& object);
    void Resume(SceneObject& object);
    void Stop(SceneObject& object);
    void StopAll();

    void Animate() override;

private:
    struct Tween;

    void Start(Tween tween);
    void Advance(std::size_t index);

    World& mWorld;
    std::vector<Tween> mTweens;
};

}  // namespace tide
