/*
 * Plays the stage with random touches and fails when the game logs an error, drops the character
 * out of the world or keeps control away for too long. Each frame Play lets Act change the
 * touches, steps the game once and then checks the result. Act works four fingers through Input
 * directly, steers the pad through a Pilot, and uses tester commands to jump to check points or
 * send the game to the background. The thumb's state is shared through the tester, so code that
 * lifts touches without the Pilot has to clear that flag as well.
 */
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "engine/scene/world.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr int kFingerCount = 4, kFirstFinger = 2000;
constexpr float kBottomOfTheWorld = -40;
// Random presses get through any window or menu in far less.
constexpr int kMostFramesOutOfPlay = 600 * kFramesPerSecond;

// Plays like a child who has been handed the phone: several fingers at once, anywhere, at any moment.
class Monkey {
public:
    Monkey(Playtester& tester, std::uint64_t seed) : mTester(tester), mWorld(tester.GetWorld()), mRandom(seed) {}

    Reply Play(float seconds) {
        const std::int64_t end = mWorld.Frame() + std::int64_t(seconds * kFramesPerSecond);
        // Errors logged before the run do not count against it.
        const int errors = Log::ErrorCount();
        std::int64_t lastInPlay = mWorld.Frame();
        // It goes on past its time until it is back in play, which shows that it can be.
        while (mWorld.Frame() < end || lastInPlay != mWorld.Frame()) {
            Act();
            mTester.Step();
            // Looked up again after the step, because the step may have changed the scene.
            const Player2* player = FindPlayer(mWorld);
            if (Pilot::HasControl(mWorld)) lastInPlay = mWorld.Frame();
            if (Log::ErrorCount() > errors) return Failure("the game logged an error");
            // Written as a negation so that a height that is not a number fails too.
            if (player && !(player->Owner().Position().y > kBottomOfTheWorld))
                return Failure("it fell out of the world");
            if (mWorld.Frame() - lastInPlay > kMostFramesOutOfPlay) return Failure("there is no way back to play");
        }
        // This goes round the Pilot, so the flag is cleared by hand. Left set, it would make the
        // next HoldPad skip its FingerDown.
        mWorld.GetSystem<Input>().LiftAllFingers();
        mTester.thumbIsDown = false;
        return {{{"presses", mPresses}}};
    }

private:
    // True about once in that many seconds.
    bool Every(float seconds) { return mRandom.Float() * seconds * kFramesPerSecond < 1; }
    Vec2 Anywhere() { return Vec2{mRandom.Float(), mRandom.Float()} * mWorld.GetSystem<Device>().ScreenSize(); }

    void Act() {
        const bool inPlay = Pilot::HasControl(mWorld);
        for (int finger = 0; finger < kFingerCount; ++finger) MoveFinger(finger, inPlay);
        // Between two calls of Steer the thumb stays where it was, so one deflection lasts about a
        // second.
        if (Player2* player = FindPlayer(mWorld); player && Every(1)) Steer(*player);
        if (inPlay && Every(10)) JumpAhead();
        if (!Every(90)) return;
        for (const char* command : {"background", "step 3", "foreground"}) mTester.Run(command);
        mTester.thumbIsDown = false;
    }

    void MoveFinger(int finger, bool inPlay) {
        Input& input = mWorld.GetSystem<Input>();
        const int id = kFirstFinger + finger;
        if (const Touch* touch = input.FindTouch(id)) {
            // The chance is drawn anew each frame, so a touch lasts about 0.15 seconds on average,
            // and few live long enough to be dragged.
            if (Every(0.15f)) return input.FingerUp(id, touch->position);
            if (Every(0.8f)) input.FingerMove(id, Anywhere());
        } else if (Every(inPlay ? 1.5f : 0.8f)) {
            input.FingerDown(id, Target(inPlay));
            ++mPresses;
        }
    }

    // Mostly a button, and only seldom one that opens a window or leaves: or it would hardly ever play.
    Vec2 Target(bool inPlay) {
        const std::vector<Button*> buttons = mWorld.GetSystem<Gui>().PressableButtons();
        if (buttons.empty() || mRandom.Float() < 0.15f) return Anywhere();
        // The upper bound of Int has to be exclusive here, as the result is used as an index.
        const Button& button = *buttons[mRandom.Int(0, int(buttons.size()))];
        const bool interrupts = inPlay ? button.handler.starts_with("Open") : button.handler == "ToMenu";
        // A button that interrupts is swapped for a random spot nine times in ten, so about one
        // pick of it in ten goes through.
        return interrupts && mRandom.Float() < 0.9f ? Anywhere() : button.ScreenRect().Centre();
    }

    void Steer(Player2& player) {
        Pilot pilot(mTester, player);
        // A quarter of the calls lift the thumb. Of the rest, 60% (45% of the total) push forward
        // with at most 0.25 to the side, and the other 30% of the total go in any direction.
        if (mRandom.Float() < 0.25f) return pilot.LiftPad();
        const float side = mRandom.Float(-1, 1);
        pilot.HoldPad(mRandom.Float() < 0.6f ? Vec2(side / 4, 1) : Vec2(side, mRandom.Float(-1, 1)));
    }

    // Fingers alone would seldom find a puzzle, and never one behind a gate.
    void JumpAhead() {
        std::vector<std::string> points;
        mWorld.Root().ForEachInTree([&](const SceneObject& object) {
            const bool leadsAway = object.Name().starts_with("checke") || object.Name().starts_with("checkf");
            if (object.IsActive() && object.Tag() == "CheckObject" && !leadsAway) points.push_back(object.Path());
        });
        if (points.empty()) return;
        // The thumb comes off first, so the character does not walk away from the point it is put
        // at. The replies are ignored: a visit that finds no spot is no failure of the game.
        mTester.Run("pad off");
        mTester.Run(fmt::format("visit \"{}\"", points[mRandom.Int(0, int(points.size()))]));
    }

    Reply Failure(std::string_view what) {
        // Both commands run at the moment of failure, so the message shows the scene as it stood
        // then.
        const std::string state = mTester.Run("state")->ToJson().Write();
        return Reply::Failure("{}: {} {}", what, state, mTester.Run("buttons")->ToJson().Write());
    }

    Playtester& mTester;
    World& mWorld;
    Random mRandom;
    int mPresses = 0;
};

Reply RunMonkey(Playtester& tester, const Arguments& arguments) {
    return Monkey(tester, std::uint64_t(tester.GetWorld().GetRandom().Int(0, 1 << 30))).Play(arguments.Number(0));
}

constexpr Command kCommands[] = {{"monkey", "SECONDS", Command::Kind::SetUp, RunMonkey}};

}  // namespace

std::span<const Command> MonkeyCommands() { return kCommands; }

}  // namespace tide
