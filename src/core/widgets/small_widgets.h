#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tide {

// Swings its sprite's alpha between 0 and 1.
class SpriteAlphaSet : public Component {
public:
    static void Describe(TypeInfo<SpriteAlphaSet>& type);
    void OnFrame() override;

    float AlphaRate = 1;  // At 1, out and in again takes two seconds.
};

// Opens and closes the retry and retire confirmations for the scene's buttons.
class PauseMenu : public Component {
public:
    static void Describe(TypeInfo<PauseMenu>& type);

    void OpenRetryWindow();
    void CloseRetryWindow();
    void OpenRetireWindow();
    void CloseRetireWindow();

private:
    Handle<SceneObject> retryWindow, retireWindow;
};

// Gives its object's canvas the camera of the object of that name.
class FindCamera : public Component {
public:
    static void Describe(TypeInfo<FindCamera>& type);
    void OnCreate() override;

private:
    std::string cameraName;
};

// Markers without behaviour.
class InputCheck : public Component {};
class MeshCombiner : public Component {};

}  // namespace tide
