/*
 * Reads and turns single pieces of a puzzle, and wraps such work into Conditions and Scripts for
 * the puzzle tables. The builders copy their paths and look the objects up each time they run, so
 * a table holds no reference to a scene's objects. Along with the work they hand over the paths as
 * Objects, from which a puzzle's needs are gathered.
 */
#include "puzzles/script/pieces.h"

#include "puzzles/script/context.h"
#include "puzzles/script/steps.h"

namespace tide::puzzles {

float Yaw(const SceneObject& piece) { return piece.LocalEuler().y; }

float Roll(const SceneObject& piece) { return piece.LocalEuler().z; }

float Height(const SceneObject& piece) { return piece.LocalPosition().y; }

void SetYaw(SceneObject& piece, float yaw) {
    // The other two angles are read and written back, as the setter takes all three at once.
    const Vec3 angles = piece.LocalEuler();
    piece.SetLocalEuler({angles.x, yaw, angles.z});
}

void SetRoll(SceneObject& piece, float roll) {
    const Vec3 angles = piece.LocalEuler();
    piece.SetLocalEuler({angles.x, angles.y, roll});
}

void SetHeight(SceneObject& piece, float height) {
    const Vec3 position = piece.LocalPosition();
    piece.SetLocalPosition({position.x, height, position.z});
}

// Any overshoot is dropped, not carried over: 270 + 90 gives 0, and so does 350 + 20. Sums below 0
// are returned as they are.
float TurnedOn(float angle, float turn) { return angle + turn >= 360 ? 0 : angle + turn; }

bool IsNear(float angle, float target, float tolerance) { return std::abs(AngleBetween(target, angle)) < tolerance; }

bool IsOn(const SceneObject& piece, const SceneObject& mark, float distance) {
    return glm::distance(piece.Position(), mark.Position()) < distance;
}

Condition AllOf(const Paths& pieces, std::function<bool(const SceneObject&, int)> test) {
    // Captured by copy, because the test runs long after the caller's list may be gone. It stops
    // at the first piece that fails, and an empty list passes.
    const auto testAll = [=](Context& context) {
        for (int i = 0; i < pieces.Count(); ++i) {
            if (!test(context.At(pieces[i]), i)) return false;
        }
        return true;
    };
    return Condition(testAll, Objects(pieces));
}

Condition AllUpright(const Paths& pieces, float tolerance) {
    return AllOf(pieces, [=](const SceneObject& piece, int) { return IsNear(Roll(piece), 0, tolerance); });
}

Condition YawIsNear(const Path& piece, float target, float tolerance) {
    return Ask(piece, [=](Context&, SceneObject& object) { return IsNear(Yaw(object), target, tolerance); });
}

Condition AllOnMarks(const Paths& pieces, std::string_view markSuffix, float distance) {
    Condition all;
    for (const Path& piece : pieces) {
        const Path mark = piece + markSuffix;
        // Both the piece and its mark are named as needed objects, since either lookup is made
        // when the condition is asked.
        all = all && Condition([=](Context& context) { return IsOn(context.At(piece), context.At(mark), distance); },
                               Objects({piece, mark}));
    }
    return all;
}

Script With(const Path& piece, std::function<void(Context&, SceneObject&)> action) {
    return Script([=](Context& context) { action(context, context.At(piece)); }, Objects(piece));
}

Condition Ask(const Path& piece, std::function<bool(Context&, SceneObject&)> test) {
    return Condition([=](Context& context) { return test(context, context.At(piece)); }, Objects(piece));
}

Script TurnTo(const Path& piece, float roll) {
    return With(piece, [=](Context&, SceneObject& object) { SetRoll(object, roll); });
}

Script TurnDial(Entry entry, const Paths& faces) {
    // The entry moves on first, so that Choose goes by the new value. Hiding all the faces saves
    // knowing which one was showing.
    return {Cycle(entry, faces.Count()), Hide(faces),
            Choose(entry, Numbered(faces.Count(), [&](int face) { return Show(faces[face]); }))};
}

}  // namespace tide::puzzles
