/*
 * Copies the looks stored at a check point in the world onto the sprites of the panel's buttons.
 * OnLateFrame passes on the player's check ID, and ShowFacesOf does the work only when that ID
 * changes.
 */
#include "stage/hud/puzzle_panel.h"

#include "engine/gui/sprite.h"
#include "engine/scene/world.h"
#include "player/character_model_manager.h"
#include "player/player2.h"

namespace tide {

void PanelFaces::Face::Describe(TypeInfo<Face>& type) {
    type.Field("color", &Face::color).Field("emblem", &Face::emblem).Field("ink", &Face::ink);
}

void PanelFaces::Describe(TypeInfo<PanelFaces>& type) { type.Field("buttons", &PanelFaces::buttons); }

void PuzzlePanel::OnLateFrame() {
    const Player2& player = CharacterModelManager::Need().GetCharaData(0);
    // The panel lingers for a moment after the player has left its point, and keeps its faces meanwhile.
    if (player.CheckState() != Player2::checkState::No) ShowFacesOf(player.CheckID());
}

void PuzzlePanel::ShowFacesOf(int checkID) {
    // The ID is stored before the look-up, so a point that is not found is not searched for again
    // each frame.
    if (std::exchange(mShownID, checkID) == checkID) return;
    const SceneObject* point = GetWorld().FindByName(fmt::format("checkg{:03}", checkID));
    if (!point) return;
    const PanelFaces* faces = point->Get<PanelFaces>();
    // Buttons are named "00", "01" and so on; the first missing name ends the loop. Buttons beyond
    // the point's list get the default face.
    for (std::size_t i = 0; SceneObject* button = Find(fmt::format("0{}", i)); ++i) {
        const PanelFaces::Face face = faces && i < faces->buttons.size() ? faces->buttons[i] : PanelFaces::Face();
        button->Need<Sprite>().SetColor(face.color);
        Sprite& emblem = button->At("Emblem").Need<Sprite>();
        emblem.SetSprite(face.emblem);
        emblem.SetColor(face.ink);
    }
}

}  // namespace tide
