#pragma once

#include <string_view>
#include <vector>

#include "core/data/tables.h"

namespace tide {

class AutoTextSetter;
class OwnCompanyAdsCirculation;
class RotationSelector;

// The course page: one stage to a page, with the button that starts it. Until then the stage is only browsed, and
// saves keep the adventure's own.
class CupSelect : public Component {
public:
    static void Describe(TypeInfo<CupSelect>& type);
    void OnEnable() override;
    void OnFrame() override { UpdatePage(mNowSelectLv); }

    // On the game's stage number, and on stage `num`.
    void CupSelectOpen();
    void OpenNewPage(int num);

    void ArrowButtonLeft() { AddPage(-1); }
    void ArrowButtonRight() { AddPage(1); }
    void AddPage(int add);
    void UpdatePage(int num);

    void GameStart();
    void CloseTutorialWindow();

private:
    void TurnTo(int page);
    void DrawDifficulty();
    void DrawRivals();
    void DrawCharacter(int slot, int type, std::string_view role);

    std::vector<Handle<SceneObject>> CharaImage;  // The chosen character, then the rivals.
    Handle<AutoTextSetter> AutoTextCourseName, AutoTextCourseDec;
    Handle<RotationSelector> rotationSelector;
    Handle<OwnCompanyAdsCirculation> m_OwnCompanyAdsCirculation;

    int mNowSelectLv = 0;
    int mOpenLvNum = 1;  // The number of pages.
    Mission::CupType mCupType = Mission::CupType::Standard;
    MissionExcelData mData;
    Mission::CupType mNewCupType = Mission::CupType::Standard;
};

}  // namespace tide
