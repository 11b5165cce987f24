#pragma once

#include "engine/scene/component.h"

namespace tide {

class AutoTextSetter;

// The character select: three pages of portraits. Every choice is saved at once, and rebuilds the menu's figure.
class CharaSelect : public Component {
public:
    static constexpr int kPageCount = 3, kPageSize = 6;

    static void Describe(TypeInfo<CharaSelect>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // After the window has been shown.
    void OpenCharaSelect();
    // Scenes call these as ButtonCharSelect_1 to _6 and ButtonPageSelect_1 to _3.
    void ButtonCharSelect(int button);
    void ButtonPageSelect(int tab);
    void CloseTutorialWindow();

    void CharSet(int number);
    void SelectCursolSet();
    void PlayerStatusGage();
    // A choice leaves the menu without a figure until this runs: in the window's next frame, or as it closes.
    void RebuildFigureIfDue();

private:
    Handle<AutoTextSetter> AutoTextCharaDec;

    int mSelectCharaNum = 0;
    int mSelectPage = 0;
    bool mCharaReCreate = false;
};

}  // namespace tide
