/*
 * Leads through the tutorial's pages in a window and hands over to what comes after. Open starts
 * at page 0, NextMainTutorial steps on and closes after the last page, and Close records the tour
 * as seen before HandOver picks the next step. The page index is the only state kept.
 */
#include "frontend/menu/main_tutorial_gui.h"

#include "core/game/game.h"
#include "engine/gui/sprite.h"
#include "frontend/sounds.h"

namespace tide {

void MainTutorialGUI::Describe(TypeInfo<MainTutorialGUI>& type) {
    using T = MainTutorialGUI;
    type.Field("m_MainTutorialWindow", &T::m_MainTutorialWindow).Field("Button", &T::Button);
    type.Field("m_MainTutorialObject", &T::m_MainTutorialObject);
    type.Field("m_BeforeGUI", &T::m_BeforeGUI).Field("m_NextGUI", &T::m_NextGUI);
    type.Field("m_NextProcessingObject", &T::m_NextProcessingObject).Field("m_NextProcessing", &T::m_NextProcessing);
    type.Method("Open", &T::Open).Method("NextMainTutorial", &T::NextMainTutorial).Method("Close", &T::Close);
}

void MainTutorialGUI::Open() {
    PlayDecideSound();
    if (m_BeforeGUI) m_BeforeGUI->Hide();
    ShowPage(0);
    m_MainTutorialWindow->Show();
}

void MainTutorialGUI::NextMainTutorial() {
    PlayDecideSound();
    // From the last of three pages, index 2, this goes to 3: no page matches, so all are hidden,
    // and the test below closes the window.
    ShowPage(mMainTutorialCount + 1);
    if (mMainTutorialCount >= std::ssize(m_MainTutorialObject)) Close();
}

void MainTutorialGUI::Close() {
    for (const auto& button : Button) button->Show();
    m_MainTutorialWindow->Hide();
    Game::Need().SetIsFirstStartUp(true);
    // Saved before handing over, so the tour counts as seen whatever follows.
    Game::Need().Save();
    HandOver();
}

void MainTutorialGUI::ShowPage(int page) {
    mMainTutorialCount = page;
    for (int i = 0; const auto& object : m_MainTutorialObject) object->SetActive(i++ == page);
    // On the last page the arrow becomes a tick, as in the stage's tutorial: it closes the tour.
    if (SceneObject* next = m_MainTutorialWindow->Find("Next")) {
        const bool isLast = page + 1 >= std::ssize(m_MainTutorialObject);
        next->Need<Sprite>().SetSprite(isLast ? "button_ok" : "button_forward");
    }
}

void MainTutorialGUI::HandOver() {
    // The first target that is set wins: the window hidden by Open, then the named message, then
    // the next window. With none, only an error is logged.
    if (m_BeforeGUI) {
        m_BeforeGUI->Show();
    } else if (m_NextProcessingObject && !m_NextProcessing.empty()) {
        m_NextProcessingObject->Send(m_NextProcessing);
    } else if (m_NextGUI) {
        m_NextGUI->Show();
    } else {
        Log::Error("MainTutorialGUI:正常に終了しませんでした。");
    }
}

}  // namespace tide
