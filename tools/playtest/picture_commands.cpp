#include <chrono>

#include "engine/render/world_painter.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

template <Reply (*paint)(Playtester&, WorldPainter&, const Arguments&)>
Reply WithPainter(Playtester& tester, const Arguments& arguments) {
    std::string error;
    WorldPainter* painter = tester.Painter(error);
    return painter ? paint(tester, *painter, arguments) : Reply::Failure("cannot draw: {}", error);
}

Reply Shot(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    painter.SetQuality(PaintQuality::Best());
    painter.Draw();
    const std::string file = tester.PathOf(arguments.Word(0));
    if (!painter.ReadPicture().SavePng(file)) return Reply::Failure("cannot write {}", file);
    return {{{"drawCalls", painter.Stats().drawCalls}, {"triangles", painter.Stats().triangles}}};
}

// The counts are those of the heaviest frame.
Reply Draw(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    using Clock = std::chrono::steady_clock;
    if (arguments.Whole(0) < 1) return Reply::Failure("at least one frame must be drawn");
    painter.SetQuality({});
    std::vector<double> milliseconds;
    PaintStats most;
    for (int frame = 0; frame < arguments.Whole(0); ++frame) {
        tester.Step();
        const Clock::time_point start = Clock::now();
        painter.Draw();
        painter.Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        most = {std::max(most.drawCalls, painter.Stats().drawCalls),
                std::max(most.triangles, painter.Stats().triangles)};
    }
    std::ranges::sort(milliseconds);
    return {{{"medianMs", milliseconds[milliseconds.size() / 2]},
             {"p99Ms", milliseconds[(milliseconds.size() - 1) * 99 / 100]},
             {"drawCalls", most.drawCalls},
             {"triangles", most.triangles}}};
}

Reply FreeCamera(Playtester&, WorldPainter& painter, const Arguments& arguments) {
    std::optional<View> view;
    if (arguments.Count() > 1) view = View{arguments.Triple(0), FromEuler({arguments.Pair(3), 0})};
    if (arguments.Count() > 5) view->lens.fieldOfView = arguments.Number(5);
    painter.SetFreeCamera(view);
    return {};
}

constexpr Command kCommands[] = {
    {"shot", "FILE", Command::Kind::Play, WithPainter<Shot>},
    {"draw", "N", Command::Kind::Play, WithPainter<Draw>},
    {"camera", "X Y Z PITCH YAW", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"camera", "X Y Z PITCH YAW FIELD_OF_VIEW", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"camera", "off", Command::Kind::SetUp, WithPainter<FreeCamera>},
};

}  // namespace

std::span<const Command> PictureCommands() { return kCommands; }

}  // namespace tide
