/*
 * Draws the world for the playtester: screenshots, timed frames, and pictures from a free camera
 * with marks drawn on them. Commands that draw go through WithPainter, which gets the painter or
 * turns its error into a failed reply. The camera and the marks are kept in the tester between
 * commands. A picture therefore needs a camera command before it, and it uses up the marks
 * gathered so far.
 */
#include <chrono>

#include "engine/render/world_painter.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

// The command's function is a template argument, so each instance is a plain function that fits
// the constexpr table below.
template <Reply (*paint)(Playtester&, WorldPainter&, const Arguments&)>
Reply WithPainter(Playtester& tester, const Arguments& arguments) {
    std::string error;
    WorldPainter* painter = tester.Painter(error);
    return painter ? paint(tester, *painter, arguments) : Reply::Failure("cannot draw: {}", error);
}

Reply Shot(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    // Shot and Draw share one painter, so each sets its own quality before it draws.
    painter.SetQuality(PaintQuality::Best());
    painter.Draw();
    const std::string file = tester.PathOf(arguments.Word(0));
    if (!painter.ReadPicture().Save(file)) return Reply::Failure("cannot write {}", file);
    return {{{"drawCalls", painter.Stats().drawCalls}, {"triangles", painter.Stats().triangles}}};
}

// The counts are those of the heaviest frame.
Reply Draw(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    using Clock = std::chrono::steady_clock;
    // With no frames the list of times would be empty, and the median below would read past its
    // end.
    if (arguments.Whole(0) < 1) return Reply::Failure("at least one frame must be drawn");
    painter.SetQuality({});
    std::vector<double> milliseconds;
    PaintStats most;
    for (int frame = 0; frame < arguments.Whole(0); ++frame) {
        tester.Step();
        // The clock starts after the step, so game logic is not timed. Finish lies inside the
        // timed span.
        const Clock::time_point start = Clock::now();
        painter.Draw();
        painter.Finish();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The two maxima are taken separately and may come from different frames.
        most = {std::max(most.drawCalls, painter.Stats().drawCalls),
                std::max(most.triangles, painter.Stats().triangles)};
    }
    std::ranges::sort(milliseconds);
    // For an even count this is the upper of the two middle times: index 2 of 4. The 99th
    // percentile rounds down: of 100 frames it takes index 98, the second slowest.
    return {{{"medianMs", milliseconds[milliseconds.size() / 2]},
             {"p99Ms", milliseconds[(milliseconds.size() - 1) * 99 / 100]},
             {"drawCalls", most.drawCalls},
             {"triangles", most.triangles}}};
}

Reply FreeCamera(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    std::optional<View>& view = tester.freeCamera;
    // "off" is a single word, so the view stays empty and the painter is handed that below.
    view.reset();
    if (arguments.Count() > 1) view = View{arguments.Triple(0)};
    if (view) {
        const bool isAimed = arguments.Word(3) == "at";
        view->rotation = isAimed ? Facing(arguments.Triple(4) - view->position) : FromEuler({arguments.Pair(3), 0});
        // Index of the optional field of view: three numbers, "at" and three more put it at 7;
        // five plain numbers put it at 5.
        const int last = isAimed ? 7 : 5;
        if (arguments.Count() > last) view->lens.fieldOfView = arguments.Number(last);
    }
    painter.SetFreeCamera(view);
    return {};
}

template <Mark::Kind kind>
Reply AddMark(Playtester& tester, const Arguments& arguments) {
    // The last number is the radius or the digits. For an arrow it is merely the last Z, which is
    // also read as part of a point.
    Mark& mark = tester.marks.emplace_back(Mark{kind, {}, arguments.Number(arguments.Count() - 1)});
    // Takes whole triples only: four numbers give one point and leave the radius over, and six
    // give two points.
    for (int i = 0; i + 3 <= arguments.Count(); i += 3) mark.points.push_back(arguments.Triple(i));
    return {};
}

Reply Picture(Playtester& tester, WorldPainter& painter, const Arguments& arguments) {
    constexpr int kHintWidth = 640, kHintHeight = 360, kLongestSide = 4096;
    // Checked before the marks are taken, so they survive this failure.
    if (!tester.freeCamera) return Reply::Failure("a picture needs the free camera");
    const auto side = [&](int index, int usual) {
        // A size that is given is clamped, so 0 becomes 1 and 5000 becomes 4096.
        return arguments.Count() > index ? std::clamp(arguments.Whole(index), 1, kLongestSide) : usual;
    };
    Image picture = painter.PaintView(*tester.freeCamera, side(1, kHintWidth), side(2, kHintHeight));
    // The exchange empties the list, so the next picture starts without these marks, even if
    // saving this one fails.
    DrawMarks(picture, *tester.freeCamera, std::exchange(tester.marks, {}));
    const std::string file = tester.PathOf(arguments.Word(0));
    return picture.Save(file) ? Reply() : Reply::Failure("cannot write {}", file);
}

constexpr Command kCommands[] = {
    {"shot", "FILE", Command::Kind::Play, WithPainter<Shot>},
    {"draw", "N", Command::Kind::Play, WithPainter<Draw>},
    {"camera", "X Y Z PITCH YAW", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"camera", "X Y Z PITCH YAW FIELD_OF_VIEW", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"camera", "X Y Z at X Y Z", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"camera", "X Y Z at X Y Z FIELD_OF_VIEW", Command::Kind::SetUp, WithPainter<FreeCamera>},
    {"ring", "X Y Z RADIUS", Command::Kind::SetUp, AddMark<Mark::Kind::Ring>},
    {"arrow", "X Y Z X Y Z...", Command::Kind::SetUp, AddMark<Mark::Kind::Arrow>},
    {"number", "X Y Z N", Command::Kind::SetUp, AddMark<Mark::Kind::Number>},
    {"picture", "FILE", Command::Kind::SetUp, WithPainter<Picture>},
    {"picture", "FILE WIDTH HEIGHT", Command::Kind::SetUp, WithPainter<Picture>},
    {"camera", "off", Command::Kind::SetUp, WithPainter<FreeCamera>},
};

}  // namespace

std::span<const Command> PictureCommands() { return kCommands; }

}  // namespace tide
