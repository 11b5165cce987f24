/*
 * Keeps spawned buttons from frame to frame and deals them out by the order of the Show calls. A
 * click is stored in the button's slot until Show is next called for that slot, which reports it
 * and clears it.
 */
#include "engine/gui/immediate_buttons.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/scene/world.h"

namespace tide {

void ImmediateButtons::Run() {
    mUsed = 0;
    mWorld.RunImmediateGui();
    for (std::size_t i = mUsed; i < mSlots.size(); ++i) {
        // An unclaimed click is dropped, so that it cannot surface when the slot is used again.
        mSlots[i].wasClicked = false;
        if (SceneObject* object = mSlots[i].object.Get()) object->Hide();
    }
}

bool ImmediateButtons::Show(Rect fromTopLeft, std::string_view label) {
    const std::size_t index = mUsed++;
    if (index == mSlots.size()) mSlots.emplace_back();
    // True for a new slot, and for one whose object has been destroyed.
    if (!mSlots[index].object) Build(index);

    SceneObject& object = *mSlots[index].object;
    // From the top left with y down to the centre with y up: on an 800 by 600 screen, (100, 50)
    // becomes (-300, 250).
    const Vec2 centre = fromTopLeft.Centre() - mWorld.GetSystem<Device>().ScreenSize() / 2.0f;
    object.SetLocalPosition({centre.x, -centre.y, object.LocalPosition().z});
    // The prefab is scaled to the rectangle's height, and its sprite then drawn out to the width.
    Sprite& sprite = object.Need<Sprite>();
    // A 200 by 50 sprite in a 300 by 100 rectangle gets scale 2 and size 150 by 50. Its height
    // stays, so the next frame finds the same scale.
    const float scale = fromTopLeft.height / sprite.Size().y;
    object.SetLocalScale({scale, scale, 1});
    sprite.SetSize({fromTopLeft.width / scale, sprite.Size().y});
    object.At("Label").Need<Label>().SetText(label);
    object.Show();
    return std::exchange(mSlots[index].wasClicked, false);
}

void ImmediateButtons::Build(std::size_t index) {
    SceneObject& object = mWorld.Spawn("Gui/ImmediateButton");
    object.SetName(fmt::format("ImmediateButton{}", index));
    mSlots[index] = {object};
    Button& button = object.Need<Button>();
    // Captures the index, since a growing mSlots moves its elements.
    button.clicked.Add(button, [this, index](Button&) { mSlots[index].wasClicked = true; });
}

}  // namespace tide
