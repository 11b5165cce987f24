#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/system.h"

namespace tide {

class Button;
class Graphic;
class ImmediateButtons;
class SpriteLibrary;
class TouchArea;
class Typesetter;
class World;
struct Quad;

// Hands the fingers to the buttons, and the graphics to the renderer.
class Gui : public System {
public:
    explicit Gui(World& world);
    ~Gui() override;

    // What a finger at that screen pixel would land on, or null.
    TouchArea* TargetAt(Vec2 point) const;
    // The buttons that a finger at their middle would press now, front-most first.
    std::vector<Button*> PressableButtons() const;

    // For OnImmediateGui: shows a button in this frame, and is true once when it has been clicked. The rectangle is in
    // pixels from the screen's TOP left. Its look is the prefab Gui/ImmediateButton.
    bool ImmediateButton(Rect fromTopLeft, std::string_view label);

    // Appends what is shown, back to front.
    void Paint(std::vector<Quad>& quads);

    SpriteLibrary& Sprites() { return *mSprites; }
    Typesetter& GetTypesetter() { return *mTypesetter; }

    void BeginFrame() override;
    void OnSceneUnloaded() override;

private:
    void FollowHeldButtons();
    void Press(int finger, Vec2 point);

    World& mWorld;
    std::unique_ptr<Typesetter> mTypesetter;
    std::unique_ptr<SpriteLibrary> mSprites;
    std::unique_ptr<ImmediateButtons> mImmediateButtons;
    std::vector<Handle<Button>> mHeld;
    // Scratch lists, kept for their capacity.
    std::vector<Graphic*> mGraphics;
    mutable std::vector<TouchArea*> mAreas;
};

}  // namespace tide
