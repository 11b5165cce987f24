/*
 * Gathers graphics and touch areas from the scene tree into lists ordered back to front, which
 * serve both painting and finding what a finger hits. In each frame the held buttons are followed
 * first, then new touches are pressed, and the immediate buttons run last. A held button stays in
 * mHeld until its finger lifts or it is released in some other way.
 */
#include "engine/gui/gui.h"

#include <ranges>

#include "engine/device/input.h"
#include "engine/gui/button.h"
#include "engine/gui/canvas.h"
#include "engine/gui/immediate_buttons.h"
#include "engine/gui/sprite_library.h"
#include "engine/gui/typesetter.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

float DepthOf(const Component* component) { return component->Owner().Position().z; }

// Keeps the list ordered from back to front. It is met nearly in that order, so few have to move.
template <class T>
void CollectBelow(const SceneObject& parent, std::vector<T*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& object = parent.Child(i);
        // Skips everything below the object too, as does a canvas out of view.
        if (!object.IsActive() || object.IsStatic()) continue;
        if (const GuiCanvas* canvas = object.Get<GuiCanvas>(); canvas && !canvas->IsInView()) continue;
        object.ForEachComponent([&](Component& component) {
            T* match = dynamic_cast<T*>(&component);
            if (!match || !match->IsRunning()) return;
            // Larger z comes first and equals go behind those already there: into depths 5, 2, 2 a
            // 3 goes second and another 2 last. Parents are met before their children, so at equal
            // depth a child is in front.
            found.insert(std::ranges::upper_bound(found, DepthOf(match), std::greater(), DepthOf), match);
        });
        CollectBelow(object, found);
    }
}

template <class T>
const std::vector<T*>& BackToFront(const World& world, std::vector<T*>& found) {
    found.clear();
    CollectBelow(world.Root(), found);
    return found;
}

TouchArea* FrontMostAt(const std::vector<TouchArea*>& areas, Vec2 point) {
    for (TouchArea* area : areas | std::views::reverse) {
        if (area->ScreenRect().Contains(point)) return area;
    }
    return nullptr;
}

}  // namespace

// The sprite library is given the typesetter, so mTypesetter has to stay declared before mSprites.
Gui::Gui(World& world)
    : mWorld(world),
      mTypesetter(std::make_unique<Typesetter>()),
      mSprites(std::make_unique<SpriteLibrary>(world.GetAssets(), *mTypesetter)),
      mImmediateButtons(std::make_unique<ImmediateButtons>(world)) {}

// Defined here, where the types behind the unique_ptrs are complete.
Gui::~Gui() = default;

TouchArea* Gui::TargetAt(Vec2 point) const { return FrontMostAt(BackToFront(mWorld, mAreas), point); }

std::vector<Button*> Gui::PressableButtons() const {
    std::vector<Button*> buttons;
    for (TouchArea* area : BackToFront(mWorld, mAreas) | std::views::reverse) {
        Button* button = dynamic_cast<Button*>(area);
        // Reads mAreas as the loop's own call has just filled it. TargetAt would clear and refill
        // that list in the middle of the iteration. A button whose middle is covered by another
        // area is left out.
        if (button && FrontMostAt(mAreas, area->ScreenRect().Centre()) == area) buttons.push_back(button);
    }
    return buttons;
}

bool Gui::ImmediateButton(Rect fromTopLeft, std::string_view label) {
    return mImmediateButtons->Show(fromTopLeft, label);
}

void Gui::Paint(std::vector<Quad>& quads) {
    for (Graphic* graphic : BackToFront(mWorld, mGraphics)) graphic->Paint(quads);
}

void Gui::BeginFrame() {
    // Going first, this frees a lifted button for another finger in the same frame, and a new
    // press gets its first Hold only in the next one.
    FollowHeldButtons();
    for (const Touch& touch : mWorld.GetSystem<Input>().Touches()) {
        if (touch.phase == TouchPhase::Began) Press(touch.fingerId, touch.position);
    }
    // After the fingers, so that a click made in this frame is reported in this frame.
    mImmediateButtons->Run();
}

void Gui::OnSceneUnloaded() { mSprites->ForgetUnusedTextures(); }

void Gui::FollowHeldButtons() {
    for (const Handle<Button>& button : mHeld) {
        // An earlier button's listener may have destroyed this one, or disabled it, which releases
        // it.
        if (!button || !button->IsHeld()) continue;
        const Touch* touch = mWorld.GetSystem<Input>().FindTouch(*button->mFinger);
        if (touch && touch->phase != TouchPhase::Ended) {
            button->Hold(touch->position);
        } else {
            // Not if the finger slid off, nor if a window has opened over the button since.
            button->Release(touch && TargetAt(touch->position) == button.Get());
        }
    }
    std::erase_if(mHeld, [](const Handle<Button>& button) { return !button || !button->IsHeld(); });
}

void Gui::Press(int finger, Vec2 point) {
    TouchArea* area = TargetAt(point);
    if (!area) return;
    // The whole object hears of the touch, even when its button is not ready. A component may
    // switch the button off in answer, hence the IsRunning check below.
    area->Owner().ForEachComponent([](Component& component) {
        if (component.IsRunning()) component.OnPointerPress();
    });
    Button* button = dynamic_cast<Button*>(area);
    if (!button || !button->IsRunning() || !button->IsReady()) return;
    mHeld.push_back(button);
    button->Press(finger, point);
}

}  // namespace tide
