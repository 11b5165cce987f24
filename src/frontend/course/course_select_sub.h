#pragma once

#include <vector>

#include "core/data/mission.h"

namespace tide {

class RotationGUI;

// Dresses the items of both rings with their stages' data, and shows the enter button while a stage is selected.
class CourseSelectSub : public Component {
public:
    static void Describe(TypeInfo<CourseSelectSub>& type);
    void OnStart() override { StageUpdate(); }
    void OnFrame() override;

    void StageUpdate();
    // Dresses the item of stage `nowNum` on a ring of `mOpenLvNum`.
    void InformationUpdate(int mOpenLvNum, int nowNum, Mission::CupType mCupType, SceneObject& parentObject);

private:
    std::vector<Handle<SceneObject>> fastUIObject, secondUIObject;  // Of the Standard ring and the FlagHunt ring.
    std::vector<Handle<RotationGUI>> originObject;                  // By cup.
    Handle<SceneObject> enterButton;
};

}  // namespace tide
