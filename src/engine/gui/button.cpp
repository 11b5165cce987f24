/*
 * Turns the finger that Gui assigns to a button into events, a handler call and a swelling of the
 * object. Press records the finger, Hold counts its frames and Release lets it go. Depending on
 * callOn, either Press or Release goes on to Click, which starts the wait and calls the handler
 * last.
 */
#include "engine/gui/button.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

SceneObject& RootOf(SceneObject& object) { return object.Parent() ? RootOf(*object.Parent()) : object; }

}  // namespace

void ButtonEvent::Add(Component& owner, std::function<void(Button&)> listener) {
    // Raise only skips listeners whose owner is gone; they are swept out here.
    std::erase_if(mListeners, [](const Listener& known) { return !known.owner; });
    mListeners.push_back({owner, std::move(listener)});
}

void ButtonEvent::Raise(Button& button) const {
    // By index and by copy, since a listener may add another.
    for (std::size_t i = 0; i < mListeners.size(); ++i) {
        if (const Listener listener = mListeners[i]; listener.owner) listener.call(button);
    }
}

void Button::Describe(TypeInfo<Button>& type) {
    type.Inherit<TouchArea>();
    type.Field("target", &Button::target).Field("handler", &Button::handler).Field("argument", &Button::argument);
    type.Field("callOn", &Button::callOn).Field("repeatFrames", &Button::repeatFrames);
    type.Field("pressScale", &Button::pressScale).Field("pressScaleTime", &Button::pressScaleTime);
    type.Field("waitAfterPress", &Button::waitAfterPress);
}

bool Button::IsReady() const { return !IsHeld() && GetWorld().UnscaledTime() >= mReadyTime; }

void Button::OnFrame() {
    const float step = pressScaleTime > 0 ? kFixedStep / pressScaleTime : 1;
    SetSwell(MoveTowards(mSwell, IsHeld() ? 1 : 0, step));
}

void Button::OnDisable() {
    SetSwell(0);
    if (IsHeld()) Release(false);
}

void Button::Press(int finger, Vec2 position) {
    mFinger = finger;
    mFingerPosition = position;
    mHeldFrames = 0;
    pressed.Raise(*this);
    if (callOn == Moment::Press) Click();
}

void Button::Hold(Vec2 position) {
    mFingerPosition = position;
    // With repeatFrames at 3 this fires on held frames 3, 6 and 9. The max keeps 0 from becoming a
    // divisor.
    if (++mHeldFrames % std::max(repeatFrames, 1) == 0) repeated.Raise(*this);
}

void Button::Release(bool onButton) {
    // Cleared before the events, so a listener that disables the button does not bring on a second
    // release through OnDisable.
    mFinger.reset();
    released.Raise(*this);
    if (onButton && callOn == Moment::Release) Click();
}

void Button::Click() {
    // Set before any listener runs, so that they already see the wait.
    mReadyTime = GetWorld().UnscaledTime() + waitAfterPress;
    clicked.Raise(*this);
    if (handler.empty()) return;
    SceneObject& receiver = target ? *target : RootOf(Owner());
    receiver.Send(handler, argument ? Argument(*argument) : Argument(Handle(Owner())));
}

void Button::SetSwell(float swell) {
    if (swell == mSwell) return;
    // Whoever else sets the scale in mid-press means the scale at rest.
    if (mSwell == 0 || Owner().LocalScale() != mSwollenScale) mRestScale = Owner().LocalScale();
    mSwell = swell;
    // Half swollen at a pressScale of 1.1, the factor is 1.05; z keeps its scale.
    mSwollenScale = mRestScale * Vec3(Vec2(Lerp(1, pressScale, swell)), 1);
    Owner().SetLocalScale(mSwollenScale);
}

}  // namespace tide
