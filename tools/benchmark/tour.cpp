#include "benchmark/tour.h"

#include "engine/scene/world.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr int kFramesPerStop = 50;
constexpr std::size_t kStopCount = Tour::kFrames / kFramesPerStop;
constexpr int kSettlingFrames = 30;  // For the camera to catch up after a leap.
constexpr int kFilmSpeed = 2;        // So that the tour sees most of a film.

std::string PlaceAt(const SceneObject& object) {
    const Vec3 at = object.Position();
    return fmt::format("place {:.1f} {:.1f} {:.1f} {:.0f}", at.x, at.y, at.z, object.Euler().y);
}

std::vector<std::string> ListStops(World& world, const Player2& player) {
    std::vector<std::string> stops{PlaceAt(player.Owner())}, checkPoints;
    world.Root().ForEachInTree([&](SceneObject& object) {
        if (!object.IsActive()) return;
        if (object.Name().starts_with("tele0")) stops.push_back(PlaceAt(object));
        if (object.GetLayer() == Layer::Check) checkPoints.push_back(fmt::format("visit \"{}\"", object.Path()));
    });
    const std::size_t room = std::min(checkPoints.size(), kStopCount - std::min(kStopCount, stops.size()));
    for (std::size_t i = 0; i < room; ++i) stops.push_back(checkPoints[i * checkPoints.size() / room]);
    return stops;
}

}  // namespace

Tour::Tour(Playtester& tester) : mTester(tester), mScene(tester.GetWorld().SceneName()) {
    if (const Player2* player = FindPlayer(tester.GetWorld())) mStops = ListStops(tester.GetWorld(), *player);
}

Tour::~Tour() { mTester.Run("pad off"); }

void Tour::Prepare(int frame) {
    if (mStops.empty()) {
        // A film that has ended has led on to another scene: it starts again, so that all frames are its own.
        if (mTester.GetWorld().SceneName() != mScene) mTester.Run("start " + mScene);
        return mTester.Step(kFilmSpeed - 1);
    }
    if (frame % kFramesPerStop == 0) GoTo(mStops[frame / kFramesPerStop % mStops.size()]);
    Player2* player = FindPlayer(mTester.GetWorld());
    if (!player || !Pilot::HasControl(mTester.GetWorld())) return;
    Pilot(mTester, *player).HoldPad({0, 1});
    player->SetAngle(player->Owner().Euler().y + 360.0f / kFramesPerStop);
}

void Tour::GoTo(const std::string& stop) {
    mTester.Run("pad off");
    // The last circle may have ended in a fall, or with no more air.
    World& world = mTester.GetWorld();
    if (world.SceneName() != mScene || !Pilot::HasControl(world)) mTester.Run("start " + mScene);
    if (!*mTester.Run(stop)) mTester.Run(mStops.front());
    mTester.Step(kSettlingFrames);
}

std::string Tour::Whereabouts() const {
    const Player2* player = FindPlayer(mTester.GetWorld());
    return player ? fmt::format("({})", PlaceAt(player->Owner())) : "";
}

}  // namespace tide
