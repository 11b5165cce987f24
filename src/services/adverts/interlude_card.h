#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tide {

class Label;

// Counts down in unscaled time and then goes away by itself, unless the player closes it first.
class InterludeCard : public Component {
public:
    static void Describe(TypeInfo<InterludeCard>& type);
    void OnCreate() override { ShowTimeLeft(); }
    void OnFrame() override;

    std::function<void(bool watchedOut)> onEnded;

private:
    void ShowTimeLeft();
    void Close() { End(false); }
    void End(bool watchedOut);

    int seconds = 5;
    Handle<Label> countdown;
    Handle<SceneObject> traveller;  // Crosses the card as the time passes,
    Vec3 from{}, to{};              // between these local positions.

    int mFramesShown = 0;
};

}  // namespace tide
