#pragma once

#include <string>

namespace tide {

class SceneObject;
struct MissionExcelData;

// What the ring's items and the course page show alike.
namespace CourseTitles {

inline constexpr int kShortestMatch = 3;  // Points.

void LogScreenSize();

std::string NumberSprite(int number);
std::string FlagHuntSprite();
// Shows the course's length on that object, or hides it for a flag hunt.
void DrawLength(SceneObject& title, const MissionExcelData& course);
// A point match is titled as one to that many points.
void DrawRule(SceneObject& title, const MissionExcelData& course, int points);

}  // namespace CourseTitles
}  // namespace tide
