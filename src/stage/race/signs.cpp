#include "stage/race/signs.h"

#include <fmt/core.h>

#include "core/game/game.h"
#include "core/screen/auto_scale_sprite.h"
#include "core/screen/sprite_localization.h"
#include "core/widgets/bouncing_animations.h"
#include "engine/device/device.h"
#include "engine/gui/sprite.h"

namespace tide {

void LocalizedSign::OnCreate() { SpriteLocalization::OnSpriteAwake(Owner().Need<Sprite>()); }

namespace Signs {

bool IsJapanese() { return World::Current().GetSystem<Device>().IsJapanese(); }

std::string PlainOrEnglish(std::string_view name) { return fmt::format("{}{}", name, IsJapanese() ? "" : "_en"); }

std::string RoundNumber() { return fmt::format("title_r{}", Game::Need().GameNowStageNum + 1); }

void DropIn(SceneObject& sign) {
    sign.Show();
    AutoScaleSprite& fit = sign.Need<AutoScaleSprite>();
    fit.Scaling();
    sign.Need<FallBouncingAnimation>().StartAnimation(fit.Scale());
}

void SetAlpha(Sprite& sprite, float alpha) { sprite.SetColor(sprite.GetColor().WithAlpha(alpha)); }

void MakeRoomForEnglish(SceneObject& number, float x) {
    if (IsJapanese()) return;
    const Vec3 position = number.Position();
    number.SetPosition({x, position.y, position.z});
}

}  // namespace Signs
}  // namespace tide
