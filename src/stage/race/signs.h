#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tide {

// For a sign that no code gives a picture: it swaps the scene's for the one in the system language.
class LocalizedSign : public Component {
public:
    void OnCreate() override;
};

// What the race's signs share.
namespace Signs {

// "title_round" or "title_round_en".
std::string PlainOrEnglish(std::string_view name);
// "title_r1" in the first round.
std::string RoundNumber();

// Shows it, fits it to the screen and starts its FallBouncingAnimation.
void DropIn(SceneObject& sign);
// The English word for a round is the longer one, so its number moves over to `x`.
void MakeRoomForEnglish(SceneObject& number, float x);

}  // namespace Signs
}  // namespace tide
