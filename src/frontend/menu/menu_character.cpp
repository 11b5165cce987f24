/*
 * Creates the chosen character's figure for the menus and draws its name and stats into the
 * windows that callers pass in. ReadStats joins the figure's own parameters with the bonus that
 * Game keeps for that character, and DrawGauges turns the result into meters and numbers.
 * CreateFigure therefore has to run before gauges can appear, while the titles and the name need
 * no figure.
 */
#include "frontend/menu/menu_character.h"

#include "core/game/game.h"
#include "engine/device/device.h"
#include "engine/gui/label.h"
#include "frontend/sprites.h"
#include "player/character_model_manager.h"

namespace tide::MenuCharacter {
namespace {

struct StatKind {
    std::string_view name, titleSprite;
    float (Player2::*base)() const;
};

// A row's position here is also the first index into IsPowerUpCharacter(), so reordering this
// table alone would credit a bonus to another stat.
constexpr StatKind kStatKinds[] = {
    {"MaxSpeed", "chara_para_titile_maxspeed", &Player2::ParameterSpeed},
    {"Acceleration", "chara_para_titile_acceleration", &Player2::ParameterAccele},
    {"Reflection", "chara_para_titile_reflection", &Player2::ParameterReflection},
};

// Scales x alone, with kStatMax as the full width: 45 gives 0.45. False means that there is no
// meter and nothing was drawn.
bool DrawMeter(SceneObject* meter, int value) {
    if (!meter) return false;
    Vec3 scale = meter->LocalScale();
    scale.x = float(value) / kStatMax;
    meter->SetLocalScale(scale);
    return true;
}

}  // namespace

void CreateFigure() {
    Game& game = Game::Need();
    CharacterModelManager& characters = CharacterModelManager::Need();
    characters.MenuCamera = true;
    characters.GameCamera = false;
    game.GameLoadCharaType = CharaType(game.IsUseCharaType());  // First: the figure reads it as it is created.
    characters.GetCharaModel(game.IsUseCharaType(), 0, 0, 0, 0);
    characters.GetCharaData(Player2::PLAYER_INDEX).ChangeFace(Player2::FaceType::Happy);
}

std::optional<Stats> ReadStats() {
    const Player2* figure = CharacterModelManager::Need().FindChara(Player2::PLAYER_INDEX);
    if (!figure) return {};
    Game& game = Game::Need();
    Stats stats;
    for (std::size_t row = 0; row < stats.size(); ++row) {
        const StatKind& kind = kStatKinds[row];
        // The cast drops the fraction, so a parameter of 52.9 counts as 52.
        stats[row] = {kind.name, int((figure->*kind.base)()), game.IsPowerUpCharacter()[row][game.IsUseCharaType()]};
    }
    return stats;
}

void DrawGauges(const SceneObject& window, const SceneObject& numbers) {
    const std::optional<Stats> stats = ReadStats();
    if (!stats) return;
    for (const Stat& stat : *stats) {
        const SceneObject& gauge = window.At(stat.name);
        // Meter00 shows the base and Meter01 the total: 40 with a bonus of 12 draws 0.4 and 0.52
        // and writes 52/100. A missing meter ends the drawing, and the stats after it keep what
        // they showed.
        if (!DrawMeter(gauge.Find("Gage/Meter00"), stat.base)) return;
        if (!DrawMeter(gauge.Find("Gage/Meter01"), stat.Total())) return;
        numbers.At(fmt::format("{}_Num", stat.name))
            .Need<Label>()
            .SetText(fmt::format("{}/{}", stat.Total(), kStatMax));
    }
}

void DrawStatTitles(const SceneObject& window) {
    const std::string_view suffix = window.GetWorld().GetSystem<Device>().IsJapanese() ? "_jp" : "";
    for (const StatKind& kind : kStatKinds)
        SetSprite(window.At(kind.name), fmt::format("{}{}", kind.titleSprite, suffix));
}

void DrawName(const SceneObject& window) {
    const std::string name = fmt::format("name_chara_{:02}", Game::Need().IsUseCharaType());
    SetSprite(window.At("CharaInfoFrame/CharaName"), UnlessJapanese(name, "_en"));
}

}  // namespace tide::MenuCharacter
