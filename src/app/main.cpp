/*
 * Starts the game from the command line and runs it until its window closes. Play builds the parts
 * in the order of their needs: the device profile, the window, whose display can set the picture
 * size, the world made from that profile, and the painter for that world. RunUntilClosed then
 * turns the frames that have fallen due into world steps, with one picture and one sound update a
 * turn.
 */
#include <cstdio>
#include <random>

#include "app/hud_controls.h"
#include "app/tidebound.h"
#include "engine/audio/mixer.h"
#include "engine/device/frame_clock.h"
#include "engine/device/input.h"
#include "engine/device/machine.h"
#include "engine/device/window.h"
#include "engine/device/window_events.h"
#include "engine/render/world_painter.h"
#include "engine/scene/world.h"
#include "player/player2.h"

namespace tide {
namespace {

int GiveUp(std::string_view reason) {
    fmt::print(stderr, "{} cannot start: {}\n", kGameName, reason);
    return EXIT_FAILURE;
}

// The largest picture that leaves some desktop round it. A processor that draws in place of a graphics card keeps
// up with the smallest only.
void ChooseScreenSize(DeviceProfile& device, Vec2 display) {
    constexpr float kShareOfDisplay = 0.9f;
    if (WorldPainter::IsSoftware()) return;
    // The sizes rise, so the first that does not fit ends the search and the one before it stays.
    // A 1920x1080 display allows 1728 by 972, which gives 1600x900. If none fits, the profile
    // keeps the size it came with.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1600, 900), Vec2(1920, 1080)}) {
        if (size.x > display.x * kShareOfDisplay || size.y > display.y * kShareOfDisplay) break;
        device.screenWidth = int(size.x);
        device.screenHeight = int(size.y);
    }
}

// Tells a bug report, and the test of the real window, where the player was.
void LogWhereabouts(World& world) {
    if (world.Frame() % (kFramesPerSecond / 2) != 0) return;
    const Player2* player = world.FindByType<Player2>();
    const Vec3 at = player ? player->Owner().Position() : Vec3(0);
    Log::Debug("In {} at {:.0f} {:.0f} {:.0f}{}", world.SceneName(), at.x, at.y, at.z,
               world.TimeScale() == 0 ? ", paused" : "");
}

void RunUntilClosed(World& world, Window& window, WorldPainter& painter) {
    const Vec2 screen = world.GetSystem<Device>().ScreenSize();
    WindowEvents events(world.GetSystem<Input>(), HudKeyTargets(world), screen);
    Mixer mixer;
    FrameClock clock;
    bool inFront = true, hasShown = false;
    while (!events.IsClosed()) {
        const int frames = clock.WaitForFrames();
        const Vec2 size = window.Size();
        events.Poll(Letterbox(screen, size), size);
        const bool wasInFront = std::exchange(inFront, events.IsInFront());
        if (inFront != wasInFront) world.NotifyApplicationPause(!inFront);

        // A slow turn runs several steps before its one picture. While the window is not in front
        // no step runs, and the frames counted in that time are dropped.
        for (int frame = 0; inFront && frame < frames; ++frame) {
            events.PressKeys();
            world.Step();
            LogWhereabouts(world);
        }
        // The turn that loses the front still draws once, so the picture can show what the pause
        // notice changed. Later turns only present.
        if (inFront || wasInFront) painter.Draw();
        painter.Present(int(size.x), int(size.y));
        window.Swap();
        if (!std::exchange(hasShown, true)) Log::Debug("{}", kFirstPictureNotice);
        mixer.Play(world.GetSystem<AudioSystem>().Voices(), !inFront);
    }
}

int Play(const std::vector<std::string>& arguments) {
    DeviceProfile device = DescribeThisMachine();
    bool sizeIsGiven = false;
    // A "--size" at the very end moves `word` to the end of the list, but that case returns at
    // once, so the loop never steps past it.
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        if (*word == "--verbose") {
            Log::SetSink({}, LogLevel::Debug);
        } else if (*word == "--size" && ++word != arguments.end() && SetScreenSize(device, *word)) {
            sizeIsGiven = true;
        } else {
            return GiveUp("usage: tidebound [--size WxH] [--verbose]");
        }
    }

    std::string error;
    const std::unique_ptr<Window> window = Window::Open(kGameName, error);
    if (!window) return GiveUp(error);
    // The world takes the profile by value, so the size must be settled before the world is made.
    if (!sizeIsGiven) ChooseScreenSize(device, window->DisplaySize());

    const std::unique_ptr<World> world = CreateGameWorld(device);
    const std::unique_ptr<WorldPainter> painter = WorldPainter::Create(*world, error);
    if (!painter) return GiveUp(error);
    if (WorldPainter::IsSoftware()) {
        painter->RehearseOn(*window);
    } else {
        painter->SetQuality(PaintQuality::Best());
    }

    world->GetRandom().Seed(std::random_device()());
    if (!world->LoadSceneNow(kFirstScene)) return GiveUp("its assets are missing or damaged");
    window->Show(device.screenWidth, device.screenHeight);
    RunUntilClosed(*world, *window, *painter);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) { return tide::Play({argv + 1, argv + argc}); }
