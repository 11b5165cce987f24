#pragma once

#include <string>
#include <string_view>

namespace tide {

class SceneObject;
class Sprite;

// What the race's signs share. Their sprites are named for Japanese, or end in the suffix for their language.
namespace Signs {

bool IsJapanese();
// "title_round" or "title_round_en".
std::string PlainOrEnglish(std::string_view name);
// "falsestart_jp" or "falsestart_en".
std::string Suffixed(std::string_view name);
// "title_r1" in the first round.
std::string RoundNumber();

// Shows it, fits it to the screen and starts its FallBouncingAnimation.
void DropIn(SceneObject& sign);
void SetAlpha(Sprite& sprite, float alpha);
// The English word for a round is the longer one, so its number moves over to `x`.
void MakeRoomForEnglish(SceneObject& number, float x);

}  // namespace Signs
}  // namespace tide
