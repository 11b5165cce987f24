/*
 * Builds sprite names for course titles and puts them on the objects it is given, so that the
 * ring's items and the course page agree. It keeps no state: each call works from its arguments
 * and the language helpers.
 */
#include "frontend/course/course_titles.h"

#include "core/data/tables.h"
#include "core/screen/sprite_localization.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "frontend/sprites.h"

namespace tide::CourseTitles {

using SpriteLocalization::WithSuffix;

void LogScreenSize() {
    const Vec2 size = World::Current().GetSystem<Device>().ScreenSize();
    Log::Debug("Screen width {} height {}", size.x, size.y);
}

// Pads to two digits: 7 gives num_d_07 and 12 gives num_d_12.
std::string NumberSprite(int number) { return fmt::format("num_d_{:02}", number); }

std::string FlagHuntSprite() { return WithSuffix("cosel_lv_flaghunt"); }

void DrawLength(SceneObject& title, const MissionExcelData& course) {
    constexpr std::string_view kLengths[] = {"cosel_title_20m", "cosel_title_35m", "cosel_title_50m"};
    if (course.courseCup == Mission::CupType::FlagHunt) title.Hide();
    // A cup that is neither Standard nor FlagHunt leaves the object as it was, shown or hidden.
    // For Standard, courseLength indexes kLengths directly, so it must be 0 to 2 and a new length
    // needs a new entry.
    if (course.courseCup != Mission::CupType::Standard) return;
    title.Show();
    SetSprite(title, UnlessJapanese(kLengths[int(course.courseLength)], "_usa"));
}

void DrawRule(SceneObject& title, const MissionExcelData& course, int points) {
    if (course.courseRule == Mission::CourseRule::Tournament) {
        SetSprite(title, WithSuffix("cosel_title_tournament"));
    } else if (course.courseRule == Mission::CourseRule::PointMatch) {
        SetSprite(title, WithSuffix(fmt::format("cosel_title_{}point", points)));
    }
}

}  // namespace tide::CourseTitles
