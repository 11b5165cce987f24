/*
 * Finds the screen points where a finger would work the stage's pad, its action button and its
 * pause button. The lookups run afresh each time a target is asked for, and give no point while
 * the control is absent, not running or out of reach.
 */
#include "app/hud_controls.h"

#include "core/input/analog_key.h"
#include "engine/gui/gui.h"
#include "engine/gui/touch_area.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr const char* kPauseButtonPath = "/BeachGameGUI/Main/PauseButton";

std::optional<Vec2> ButtonPoint(World& world, const char* path) {
    const SceneObject* object = world.Find(path);
    const TouchArea* area = object ? object->Get<TouchArea>() : nullptr;
    if (!area || !area->IsRunning()) return std::nullopt;
    const Vec2 point = area->ScreenRect().Centre();
    // A running button can still lie under another area, so its centre counts only if the GUI's
    // own hit test there finds this very area.
    return world.GetSystem<Gui>().TargetAt(point) == area ? std::optional(point) : std::nullopt;
}

}  // namespace

std::optional<Vec2> PadPoint(World& world, Vec2 deflection) {
    const AnalogKey* pad = world.FindByType<AnalogKey>();
    if (!pad || !pad->IsRunning() || !pad->IsOnPad(pad->ScreenPointFor({}))) return std::nullopt;
    return pad->ScreenPointFor(deflection);
}

KeyTargets HudKeyTargets(World& world) {
    // The lambdas hold the world by reference, so it must outlive the targets.
    return {.pad = [&world](Vec2 deflection) { return PadPoint(world, deflection); },
            .action = [&world] { return ButtonPoint(world, kActionButtonPath); },
            .pause = [&world] { return ButtonPoint(world, kPauseButtonPath); }};
}

}  // namespace tide
