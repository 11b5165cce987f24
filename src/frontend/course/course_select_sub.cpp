/*
 * Draws the stage items of both rings at start and again whenever StageUpdate is called, and keeps
 * the enter button in step with the selection every frame. An item's position in its ring's list
 * is the stage number that InformationUpdate draws, using the stage's mission data and Game's
 * records. OnFrame looks only at the ring of the cup held in Game, so SelectCupType must name the
 * ring on screen.
 */
#include "frontend/course/course_select_sub.h"

#include "core/data/tables.h"
#include "core/game/game.h"
#include "core/screen/sprite_localization.h"
#include "frontend/course/course_titles.h"
#include "frontend/paging.h"
#include "frontend/ring/rotation_gui.h"
#include "frontend/sprites.h"

namespace tide {
namespace {

constexpr int kStarCount = 3;

// A longer match has more to win than there are stars to show it.
int LitStars(const MissionExcelData& course, int won) {
    // Wins map to stars by match length. With pointRule 5, wins 1 to 5 give 1, 1, 2, 2, 3. With
    // pointRule 4, three wins give 2, and four give 4, which still lights just the three stars
    // there are. The last star thus waits for the final point.
    if (course.courseRule == Mission::CourseRule::Tournament) return won;
    if (course.courseRule != Mission::CourseRule::PointMatch) return 0;
    if (course.pointRule == 5) return (won + 1) / 2;
    return course.pointRule == 4 && won == 3 ? 2 : won;
}

}  // namespace

void CourseSelectSub::Describe(TypeInfo<CourseSelectSub>& type) {
    using T = CourseSelectSub;
    type.Field("fastUIObject", &T::fastUIObject).Field("secondUIObject", &T::secondUIObject);
    type.Field("originObject", &T::originObject).Field("enterButton", &T::enterButton);
}

void CourseSelectSub::OnFrame() {
    const auto cup = std::size_t(Game::Need().SelectCupType);
    // The cast to size_t turns a negative cup into a huge index, so this one test covers both ends
    // of the list. A ring that is not active leaves the button as it was.
    if (cup >= originObject.size() || !originObject[cup]->Owner().IsActive()) return;
    // A negative mission number counts as nothing selected.
    const bool isSelected = originObject[cup]->GetMissionNum() >= 0;
    enterButton->SetActive(isSelected);
    if (isSelected) enterButton->SetLocalScale(Vec3(1));
}

void CourseSelectSub::StageUpdate() {
    for (int i = 0; const auto& item : fastUIObject) {
        InformationUpdate(Game::MissionStandardNum, i++, Mission::CupType::Standard, *item);
    }
    for (int i = 0; const auto& item : secondUIObject) {
        InformationUpdate(Game::MissionFlagHuntNum, i++, Mission::CupType::FlagHunt, *item);
    }
}

void CourseSelectSub::InformationUpdate(int mOpenLvNum, int nowNum, Mission::CupType mCupType,
                                        SceneObject& parentObject) {
    using namespace CourseTitles;
    const int stage = WrapPage(nowNum, mOpenLvNum);
    LogScreenSize();
    const MissionExcelData course = MissionExcelData::Load(stage);
    SceneObject& title = At("RotationGUIManager/Title_Select");
    SetSprite(title, SpriteLocalization::WithSuffix("cosel_title_st_select"));
    enterButton->SetActive(title.IsActiveSelf());  // Never without the stage select: it would have nothing to open.

    SetSprite(parentObject.At("CupLvNum"), NumberSprite(stage));
    DrawLength(parentObject.At("Title_meter"), course);
    if (mCupType == Mission::CupType::Standard) {
        parentObject.At("Title_type").Show();
        DrawRule(parentObject.At("Title_type"), course, kShortestMatch);
    }
    if (course.courseCup == Mission::CupType::FlagHunt) SetSprite(parentObject.At("Title_num"), FlagHuntSprite());

    const auto& records = Game::Need().StageInfoDataStandard();
    // A stage with no record yet counts as zero wins, so its stars are drawn unlit instead of
    // reading past the list.
    const int lit = LitStars(course, std::size_t(nowNum) < records.size() ? records[nowNum].IsClearFlagNum : 0);
    for (int number = 1; number <= kStarCount; ++number) {
        SceneObject& star = parentObject.At(fmt::format("Star{}", number));
        star.Show();
        SetSprite(star, number <= lit ? "e_star_on" : "e_star_off");
    }
}

}  // namespace tide
