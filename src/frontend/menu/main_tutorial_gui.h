#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

// The tour of the menu, page by page. Closing it completes the first start-up.
class MainTutorialGUI : public Component {
public:
    static void Describe(TypeInfo<MainTutorialGUI>& type);

    void Open();
    void NextMainTutorial();
    void Close();

private:
    void ShowPage(int page);
    void HandOver();

    Handle<SceneObject> m_MainTutorialWindow;
    std::vector<Handle<SceneObject>> m_MainTutorialObject;  // The pages.
    std::array<Handle<SceneObject>, 3> Button;              // Shown as it closes.
    // Where it hands over to: the first of these three that is set.
    Handle<SceneObject> m_BeforeGUI;  // Hidden while it is open.
    Handle<SceneObject> m_NextProcessingObject;
    Handle<SceneObject> m_NextGUI;
    std::string m_NextProcessing;  // The method of m_NextProcessingObject.

    int mMainTutorialCount = 0;
};

}  // namespace tide
