#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "player/player_states.h"

namespace tide {

// Stands the player's chosen character on its object, in a film, and has it act on cue.
class Castaway : public Component {
public:
    struct Cue {
        static void Describe(TypeInfo<Cue>& type);

        float at = 0;       // Seconds into the scene.
        std::string state;  // Of the figure's animator. Without one it carries on.
        PlayerStates::FaceType face = PlayerStates::FaceType::Default;
    };

    static void Describe(TypeInfo<Castaway>& type);

    void OnStart() override;

private:
    Routine Act(Handle<SceneObject> figure, int look);

    std::vector<Cue> cues;  // In order. It begins in the first one's state.
};

}  // namespace tide
