/*
 * Finds the GUI camera and draws random numbers, both through World::Current(), so a world must be
 * current on each call. The camera handle is the one thing cached between calls.
 */
#include "core/utility.h"

#include <numeric>

#include "engine/device/device.h"
#include "engine/gui/screen_camera.h"
#include "engine/scene/world.h"

namespace tide::Utility {
namespace {

constexpr std::string_view kGuiCameraName = "GUICamera";

tide::Random& Reseeded() {
    World& world = World::Current();
    world.GetRandom().Seed(world.GetSystem<Device>().MillisecondOfDay());
    return world.GetRandom();
}

}  // namespace

SceneObject& GuiCameraObject() {
    static Handle<SceneObject> guiCamera;
    if (!guiCamera) guiCamera = World::Current().FindByName(kGuiCameraName);
    return guiCamera ? *guiCamera : World::Current().At(kGuiCameraName);  // The latter logs that it is missing.
}

Vec2 GetResolutionScale() {
    const ScreenCamera& camera = GuiCameraObject().Need<ScreenCamera>();
    return camera.TargetResolution() / camera.NativeResolution();
}

float Random(float min, float max) { return Reseeded().Float(min, max); }

int Random(int min, int max) { return Reseeded().Int(min, max); }

std::vector<int> MultipleRandom(int num, int /*min*/, int max) {
    std::vector<int> numbers(std::max(max, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    // Shuffles from the back: slot n - 1 swaps with one of slots 0 to n - 1, since the integer
    // Random leaves out n. With max 5 and num 3, 0 to 4 are mixed and three kept.
    for (int n = max; n > 1; --n) std::swap(numbers[n - 1], numbers[Random(0, n)]);
    numbers.resize(std::clamp(num, 0, int(numbers.size())));
    return numbers;
}

}  // namespace tide::Utility
