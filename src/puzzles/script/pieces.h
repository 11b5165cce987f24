#pragma once

#include "puzzles/script/script.h"

namespace tide {
class SceneObject;
}

// Reading and moving the pieces of a puzzle. Angles and heights are local.
namespace tide::puzzles {

float Yaw(const SceneObject& piece);
float Roll(const SceneObject& piece);
float Height(const SceneObject& piece);
void SetYaw(SceneObject& piece, float yaw);
void SetRoll(SceneObject& piece, float roll);
void SetHeight(SceneObject& piece, float height);

// `angle` + `turn`, but 0 once that reaches a full circle.
float TurnedOn(float angle, float turn);
// Strictly within `tolerance` degrees, the short way round.
bool IsNear(float angle, float target, float tolerance);
// Strictly nearer than `distance`, in the world.
bool IsOn(const SceneObject& piece, const SceneObject& mark, float distance);

// `test` holds for every piece and its index.
Condition AllOf(const Paths& pieces, std::function<bool(const SceneObject&, int)> test);
Condition AllUpright(const Paths& pieces, float tolerance);
Condition YawIsNear(const Path& piece, float target, float tolerance);
// Each piece's mark is the sibling whose name is longer by `markSuffix`.
Condition AllOnMarks(const Paths& pieces, std::string_view markSuffix, float distance);

// A step of its own that works on one object.
Script With(const Path& piece, std::function<void(Context&, SceneObject&)> action);
// A question of its own about one object; it may move it too.
Condition Ask(const Path& piece, std::function<bool(Context&, SceneObject&)> test);
Script TurnTo(const Path& piece, float roll);
// Moves the entry on to the next of its `faces`, and shows that one alone.
Script TurnDial(Entry entry, const Paths& faces);

}  // namespace tide::puzzles
