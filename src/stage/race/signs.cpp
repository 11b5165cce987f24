/*
 * Builds picture names for the race's signs, drops signs into view and shifts a round's number in
 * languages other than Japanese.
 */
#include "stage/race/signs.h"

#include <fmt/core.h>

#include "core/game/game.h"
#include "core/screen/auto_scale_sprite.h"
#include "core/screen/sprite_localization.h"
#include "core/widgets/bouncing_animations.h"
#include "engine/gui/sprite.h"

namespace tide {

void LocalizedSign::OnCreate() { SpriteLocalization::OnSpriteAwake(Owner().Need<Sprite>()); }

namespace Signs {

std::string PlainOrEnglish(std::string_view name) {
    return fmt::format("{}{}", name, SpriteLocalization::IsJapanese() ? "" : "_en");
}

std::string RoundNumber() { return fmt::format("title_r{}", Game::Need().GameNowStageNum + 1); }

// Scaling has to run before Scale is read, because the animation is started with the fitted scale.
void DropIn(SceneObject& sign) {
    sign.Show();
    AutoScaleSprite& fit = sign.Need<AutoScaleSprite>();
    fit.Scaling();
    sign.Need<FallBouncingAnimation>().StartAnimation(fit.Scale());
}

// In Japanese the number stays where the scene put it; otherwise only x changes.
void MakeRoomForEnglish(SceneObject& number, float x) {
    if (SpriteLocalization::IsJapanese()) return;
    const Vec3 position = number.Position();
    number.SetPosition({x, position.y, position.z});
}

}  // namespace Signs
}  // namespace tide
