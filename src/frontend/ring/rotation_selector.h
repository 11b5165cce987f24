#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class RotationGUI;

// The stage select: it opens and closes the cups' rings, hands the selected stage on, and draws the stage-jump buttons.
// What it refuses, it logs as an error in the system language.
class RotationSelector : public Component {
public:
    static void Describe(TypeInfo<RotationSelector>& type);
    void OnImmediateGui() override;

    // `num` is a cup's number. Without one, they mean the first.
    void Open() { ShowRing(0, true, "Open()"); }
    void Open(int num) { ShowRing(num, true, "Open(int num)"); }
    void Close() { ShowRing(0, false, "Close()"); }
    void Close(int num) { ShowRing(num, false, "Close(int num)"); }

    // Sends the selected stage to receiver `num`, and closes the stage select.
    void StageOpen();
    void StageOpen(int num);
    // Starts that stage at once.
    void StageGo(int num);

private:
    struct StageOpenRefusals;

    void ShowRing(int num, bool shown, std::string_view operation);
    void ShowButtons(bool shown);
    bool CheckRings(std::string_view operation) const;
    int SelectedStage() const;
    void HandOver(int num, const StageOpenRefusals& refusals);

    std::vector<Handle<RotationGUI>> rotationGUI;  // By cup.
    std::vector<Handle<SceneObject>> transitionObject;
    std::vector<std::string> callMessage;  // For the receiver of the same index.
    Handle<SceneObject> backButton, enterButton, Title;
};

}  // namespace tide
