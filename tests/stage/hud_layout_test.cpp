/*
 * Loads the HUD prefab without its manager, shows its windows one at a time and measures how each
 * is laid out on several screens and in two languages. HintTexts supplies the longest-running
 * input, the hint texts in the assets, and ExpectTidy walks a window after a frame has been
 * stepped. Two further tests compare data with code: the handler names on the buttons with the
 * manager's described methods, and the faces of a puzzle panel with those given to its check
 * point.
 */
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/gui/button.h"
#include "engine/gui/gui.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/puzzle_panel.h"
#include "support/managers_test.h"

namespace tide {
namespace {

// The comparisons are strict, so buttons that merely share an edge pass: with x 0 and width 10
// beside x 10, 10 < 10 is false.
bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every hint of every area, hint0000 to hint9999, in one language.
std::vector<Data::Entry> HintTexts(Assets& assets, Language language) {
    std::vector<Data::Entry> hints;
    const std::string folder = language == Language::Japanese ? "Text/jp" : "Text/en";
    for (const std::string& file : assets.List(folder)) {
        for (const Data::Entry& entry : assets.Load(file).Entries()) {
            const std::string_view key = entry.key;
            if (key.size() == 8 && key.starts_with("hint") && key.find_first_not_of("0123456789", 4) == key.npos) {
                hints.push_back(entry);
            }
        }
    }
    return hints;
}

// The HUD's prefab alone, with no manager to show and hide its windows.
class HudLayoutTest : public ManagersTest {
protected:
    void Load(std::string more = "", DeviceProfile device = {}) {
        Start("- prefab: Hud/BeachGameGUI\n" + more, std::move(device));
    }

    // Objects that are inactive are passed over, so the window must be shown and a frame stepped
    // before the call, or nothing in it is judged.
    void ExpectTidy(SceneObject& window) {
        SCOPED_TRACE(window.Path());
        const Vec2 screen = GetWorld().GetSystem<Device>().ScreenSize();
        const std::vector<Button*> pressable = GetWorld().GetSystem<Gui>().PressableButtons();
        window.ForEachInTree([&](SceneObject& object) {
            if (!object.IsActive()) return;
            if (const Label* label = object.Get<Label>()) {
                EXPECT_GT(label->Shrinkage(), 0.85f) << label->Text();
            }
            if (Button* button = object.Get<Button>()) {
                // An active button that the Gui does not count as pressable is a failure too, even
                // if it lies fully on the screen.
                EXPECT_THAT(pressable, testing::Contains(button)) << object.Path();
                const Rect rect = button->ScreenRect();
                EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= screen.x &&
                            rect.y + rect.height <= screen.y)
                    << object.Path();
                // The comparison runs over the pressable buttons of the whole world, so a button
                // of another window left open underneath also counts as a clash.
                for (const Button* other : pressable) {
                    EXPECT_TRUE(other == button || !Overlap(rect, other->ScreenRect()))
                        << object.Path() << " and " << other->Owner().Path();
                }
            }
        });
    }
};

TEST_F(HudLayoutTest, EveryWindowFitsEveryScreenInBothLanguages) {
    // Only the first pair spells out its type. The loop's list type is deduced from it, and the
    // bare braces after it convert to the same pair.
    for (const auto& [width, height] : {std::pair(960, 540), {1024, 768}, {2340, 1080}}) {
        for (const Language language : {Language::English, Language::Japanese}) {
            SCOPED_TRACE(fmt::format("{}x{} {}", width, height, EnumName(language)));
            Load("", {.screenWidth = width, .screenHeight = height, .language = language});
            SceneObject& hud = At("BeachGameGUI");
            // These two sit inside Main, which is itself a child of the HUD, so the loop over
            // direct children would miss them as windows of their own.
            std::vector<SceneObject*> windows{&hud.At("Main/WindowItem"), &hud.At("Main/Button_5yoko")};
            for (int i = 0; i < hud.ChildCount(); ++i) windows.push_back(&hud.Child(i));
            for (SceneObject* window : windows) {
                // The code hides the controls behind a talk, and the action button beside a panel.
                hud.At("Main").SetActive(window->Path().starts_with("/BeachGameGUI/Main"));
                // For the two windows inside Main, Main stays active as their parent, but its
                // action button goes away because the window's name is not Main.
                hud.At("Main/JumpButton_Analog").SetActive(window->Name() == "Main");
                if (PuzzlePanel* panel = window->Get<PuzzlePanel>()) panel->SetEnabled(false);
                window->Show();
                Step();
                ExpectTidy(*window);
                if (window->Name() == "HintText") {
                    // A hint without a picture has this window to itself, however long it is.
                    Label& text = window->At("Canvas/Text").Need<Label>();
                    const std::vector<Data::Entry> hints = HintTexts(GetWorld().GetAssets(), language);
                    // Without this floor, an empty list would let the loop below pass with no hint
                    // measured.
                    ASSERT_GT(hints.size(), 100u);
                    for (const Data::Entry& hint : hints) {
                        text.SetText(hint.value.Text());
                        EXPECT_GT(text.Shrinkage(), 0.85f) << hint.key;
                    }
                }
                // The next window is then judged without this one's buttons among the pressable
                // ones.
                window->Hide();
            }
        }
    }
}

TEST_F(HudLayoutTest, EveryButtonNamesAMethodOfTheManager) {
    Load();
    for (const Button* button : GetWorld().FindAllByType<Button>()) {
        // What remains is a button with a handler and no target of its own. Its handler is looked
        // up by name in the manager's description, so renaming a described method means renaming
        // it in the prefab as well.
        if (button->handler.empty() || button->target) continue;
        EXPECT_TRUE(DescriptionOf<BeachGameGUIManager>().FindMethod(button->handler)) << button->handler;
    }
}

TEST_F(HudLayoutTest, APanelWearsTheFacesOfItsCheckPoint) {
    Load(R"(
- {name: checkg007, PanelFaces: {buttons: [{emblem: sun}, {color: FF0000, emblem: moon}]}}
- {name: checkg101})");
    SceneObject& panel = At("BeachGameGUI/Main/Button_2");
    // The number is matched to the check point's name: 7 finds checkg007, and its list fills the
    // panel's buttons in order, sun on 00 and moon on 01.
    panel.Need<PuzzlePanel>().ShowFacesOf(7);
    EXPECT_EQ(panel.At("00/Emblem").Need<Sprite>().SpriteName(), "sun");
    EXPECT_EQ(panel.At("01/Emblem").Need<Sprite>().SpriteName(), "moon");
    EXPECT_EQ(panel.At("01").Need<Sprite>().GetColor(), Color::FromHex(0xFF0000));

    // checkg101 has no PanelFaces, so the moon from the call before must give way to the circle.
    panel.Need<PuzzlePanel>().ShowFacesOf(101);
    EXPECT_EQ(panel.At("01/Emblem").Need<Sprite>().SpriteName(), "circle");
}

}  // namespace
}  // namespace tide
