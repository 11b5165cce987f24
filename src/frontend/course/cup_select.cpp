/*
 * Shows one stage at a time and starts it. TurnTo does the work common to every page change: it
 * wraps the number, loads the stage's data into mData and draws what depends on it; AddPage and
 * UpdatePage go through it and add their own parts. OnFrame repeats UpdatePage, so the page is
 * redrawn each frame and Game's SelectCupType follows the stage shown. CupSelectOpen has to run
 * before pages are turned, because it sets the page count, and GameStart finally copies mData into
 * Game.
 */
#include "frontend/course/cup_select.h"

#include "core/game/game.h"
#include "core/screen/auto_text_setter.h"
#include "frontend/course/course_titles.h"
#include "frontend/paging.h"
#include "frontend/ring/rotation_selector.h"
#include "frontend/sprites.h"
#include "frontend/stage_entry.h"
#include "services/promotion/own_company_ads_circulation.h"

namespace tide {
namespace {

using CupType = Mission::CupType;

// Indexed by stage number. If MissionStandardNum grows without a new entry here, the missing
// values are zero and such a stage lights no icon.
constexpr int kDifficulties[Game::MissionStandardNum] = {1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10};
constexpr int kDifficultyIcons = 5;  // Past five they light a second time, in another colour.

}  // namespace

void CupSelect::Describe(TypeInfo<CupSelect>& type) {
    using T = CupSelect;
    type.Field("CharaImage", &T::CharaImage).Field("rotationSelector", &T::rotationSelector);
    type.Field("AutoTextCourseName", &T::AutoTextCourseName).Field("AutoTextCourseDec", &T::AutoTextCourseDec);
    type.Field("m_OwnCompanyAdsCirculation", &T::m_OwnCompanyAdsCirculation);
    type.Method("OpenNewPage", &T::OpenNewPage).Method("GameStart", &T::GameStart);
    type.Method("ArrowButtonLeft", &T::ArrowButtonLeft).Method("ArrowButtonRight", &T::ArrowButtonRight);
    type.Method("CloseTutorialWindow", &T::CloseTutorialWindow);
}

void CupSelect::OnEnable() { m_OwnCompanyAdsCirculation->Change(); }

void CupSelect::CupSelectOpen() {
    const Game& game = Game::Need();
    mNowSelectLv = game.StageNo;
    mCupType = CupType::Standard;
    mOpenLvNum = Game::MissionStandardNum;
    DrawCharacter(0, game.IsUseCharaType(), "pc");
    AddPage(0);
    // Once the tutorial has been played the ring comes first and this page is not shown here; on a
    // first run the page shows itself, with no ring.
    if (game.IsTutorialPlayed()) return rotationSelector->Open(int(CupType::Standard));
    At("Tutorial").Show();
    At("Window/EntryButton").Hide();
    Owner().Show();
}

void CupSelect::OpenNewPage(int num) {
    // Must come first: it resets the stage number and sets the page count by which UpdatePage
    // wraps `num`.
    CupSelectOpen();
    UpdatePage(num);
}

void CupSelect::AddPage(int add) {
    TurnTo(mNowSelectLv + add);
    if (!Game::Need().IsTutorialPlayed()) At("BackButton").Hide();
    SetSprite(At("Window/CupType"), mNewCupType == CupType::Standard ? "cosel_lv_st" : "cosel_lv_flaghunt");
}

void CupSelect::UpdatePage(int num) {
    TurnTo(num);
    Game::Need().SelectCupType = mNewCupType;
    SceneObject& cup = At("Window/CupType");
    cup.SetActive(mNewCupType == CupType::FlagHunt);
    if (cup.IsActiveSelf()) SetSprite(cup, CourseTitles::FlagHuntSprite());
    SetSprite(At("Window/CourseThum"), fmt::format("thum_lv_{:02}", mNowSelectLv));
    DrawDifficulty();
    At("BackButton").Show();
}

void CupSelect::TurnTo(int page) {
    using namespace CourseTitles;
    Game& game = Game::Need();
    // Wrapped before anything else, since the arrows, the data and the texts below all use the
    // result. The arrows are hidden at both ends, so they do not lead around.
    mNowSelectLv = WrapPage(page, mOpenLvNum);
    At("LeftButton").SetActive(mNowSelectLv > 0);
    At("RightButton").SetActive(mNowSelectLv < mOpenLvNum - 1);
    LogScreenSize();
    game.BrowseStage(mNowSelectLv);
    mData = MissionExcelData::Load(mNowSelectLv);
    mNewCupType = mData.courseCup;

    const SceneObject& window = At("Window");
    window.At("EntryButton").Show();
    SetSprite(window.At("CupLvNum"), NumberSprite(mNowSelectLv + 1));
    DrawLength(window.At("Title_meter"), mData);
    window.At("Title_type").Hide();
    // Only 4 and 5 are titled by their own number; other values get the title of the shortest
    // match.
    const bool isLongMatch = mData.pointRule == 4 || mData.pointRule == 5;
    DrawRule(window.At("Title_num"), mData, isLongMatch ? mData.pointRule : kShortestMatch);
    AutoTextCourseName->LoadText(mNowSelectLv);
    if (mNewCupType != CupType::Num) AutoTextCourseDec->LoadText(mNowSelectLv);
    window.At("Clear").SetActive(game.GetStageClearFlg(mCupType, mNowSelectLv));
    DrawRivals();
}

void CupSelect::DrawDifficulty() {
    const int difficulty = kDifficulties[mNowSelectLv];
    for (int icon = 0; icon < kDifficultyIcons; ++icon) {
        // Each icon's rank is 0, 1 or 2. Difficulty 7 gives icons 0 and 1 rank 2, as 7 exceeds
        // both 0 + 5 and 1 + 5, and icons 2 to 4 rank 1. Difficulty 3 gives three icons rank 1 and
        // two rank 0.
        const int rank = (difficulty > icon) + (difficulty > icon + kDifficultyIcons);
        SetSprite(At(fmt::format("Window/Difficulty/Icon{:02}", icon)), fmt::format("m_rank_star{:02}", rank));
    }
}

void CupSelect::DrawRivals() {
    int slot = 1;
    for (const CharaType rival : mData.npcType) {
        // The player's own character is left out of the rivals. The slot advances only when one is
        // drawn, so no gap is left; slot 0 belongs to the player.
        if (int(rival) != Game::Need().IsUseCharaType()) DrawCharacter(slot++, int(rival), "npc");
    }
}

void CupSelect::DrawCharacter(int slot, int type, std::string_view role) {
    // Characters beyond the scene's images are dropped, so a course may list more rivals than the
    // page can show.
    if (slot >= std::ssize(CharaImage)) return;
    // The portrait is the same for both roles; only the name sprite differs. Rival 3 uses
    // cosel_pc_03 and cosel_name_npc_03.
    SetSprite(*CharaImage[slot], fmt::format("cosel_pc_{:02}", type));
    SetSprite(CharaImage[slot]->At("Name"), UnlessJapanese(fmt::format("cosel_name_{}_{:02}", role, type), "_en"));
}

void CupSelect::GameStart() {
    Game& game = Game::Need();
    // The rules come from mData, which TurnTo loads together with mNowSelectLv, so the rules and
    // the stage started below belong to the same page.
    game.SelectCupType = mData.courseCup;
    game.IsTutorial = !game.IsTutorialPlayed();
    game.SelectCourseRule = mData.courseRule;
    game.SelectCourseLength = mData.courseLength;
    game.RuleGetPoint = mData.pointRule;
    StageEntry::PrepareSoloGame();
    game.StartStage(mNowSelectLv);
    game.LoadNextScene(StageEntry::SceneName(mNewCupType, mNowSelectLv));
}

void CupSelect::CloseTutorialWindow() {
    At("Tutorial").Hide();
    At("Window/EntryButton").Show();
}

}  // namespace tide
