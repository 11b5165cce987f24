/*
 * Runs the HUD's action button and switches panel buttons on and off. Each frame ButtonUpdate
 * refreshes the two-sided touch latch and gives PanelUpdate the first say; only if that returns
 * false does UpdateActionButton run. OfferedAction turns the character's check, climb and swim
 * states into a sprite and an armed flag, which UpdateActionButton applies. ButtonOffTimer, filled
 * by a press or by an armed frame, keeps the button in view for a while after the offer ends.
 */
#include "core/game/game.h"
#include "engine/gui/button.h"
#include "engine/gui/sprite.h"
#include "player/character_model_manager.h"
#include "stage/area_info.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

using Check = Player2::checkState;
using Kind = Player2::checkAnimState;

constexpr float kPanelButtonScale = 0.8f;
constexpr float kBothSidesSeconds = 0.08f;

// Naming just a sprite makes an armed offer, since isArmed defaults to true.
struct Offer {
    std::string_view sprite;  // Empty leaves it as it is.
    bool isArmed = true;
};

// What a press would do where the character stands. The first rule that holds wins.
Offer OfferedAction(const Player2& player, const Game& game) {
    const Check state = player.CheckState();
    const Kind kind = player.CheckAnim();
    const int stage = game.StageNo;

    const bool dipsItemsInWater = stage == 2 || stage == 7 || stage == 3 || stage == 8;
    if (dipsItemsInWater && state >= Check::Item && kind == Kind::checkDown) return {"button_check"};
    // Under water the sprite is the same whether or not there is something to check; only the
    // arming differs.
    if (game.DiveMode >= Game::diveModeState::UnderWater) return {"button_check", state != Check::No};
    if (state != Check::No) {
        if (kind == Kind::checkJump) return {"button_jump"};
        if (kind == Kind::rollRight) return {"button_roll_right"};
        if (kind == Kind::rollLeft) return {"button_roll_left"};
        // A state at or past End matches none of these and falls through to the climb and dive
        // rules.
        if (state < Check::End) return {"button_check"};
    }
    if (player.ClimbState() != Player2::climbState::Run) return {"button_climb"};
    const bool isOverTheDeep =
        player.DiveState() != Player2::diveState::Swim && player.SwimState() == Player2::swimState::Swim;
    if (isOverTheDeep && !AreaOf(stage).underWaterScene.empty()) return {"button_dive"};
    // With no sprite given, the lingering button keeps the picture of its last offer.
    return {.isArmed = false};
}

}  // namespace

void BeachGameGUIManager::BindActionButtons() {
    JumpButton->pressed.Add(*this, &BeachGameGUIManager::DushButtonTouchBeginLeft);
    JumpButton_Analog->pressed.Add(*this, &BeachGameGUIManager::DushButtonTouchBeginLeft);
    CatchButton_Analog->pressed.Add(*this, &BeachGameGUIManager::CatchButtonTouchBeginLeft);
    // The release handler is common to all three buttons, so letting go of any of them clears
    // touchLeft.
    for (const auto& button : {JumpButton, JumpButton_Analog, CatchButton_Analog}) {
        button->released.Add(*this, &BeachGameGUIManager::DushButtonTouchEndedLeft);
    }
}

void BeachGameGUIManager::DushButtonTouchBeginLeft() {
    // Over deep water the character would dive before anything else, even where there is no sea bed to go to.
    if (AreaOf(Game::Need().StageNo).underWaterScene.empty()) Player().SetDiveState(Player2::diveState::Swim);
    charaManager->JumpStart(Player2::PLAYER_INDEX);
    // Refills the linger time, so the button stays in view after a press even if the offer ends at
    // once.
    ButtonOffTimer = ButtonOffTime;
}

void BeachGameGUIManager::DushButtonTouchEndedLeft() { touchLeft = false; }

void BeachGameGUIManager::ButtonUpdate() {
    // GuiOffFlg must be true for the HUD to work; false stops the update here.
    if (!GuiOffFlg || BeachGameBase::Need().NowGameState() != BeachGameBase::GameState::GameMain) return;
    UpdateTouchLatch();
    if (!PanelUpdate()) UpdateActionButton();
}

void BeachGameGUIManager::UpdateTouchLatch() {
    const bool bothSides = touchLeft && touchRight;
    // Acts only when the state changes, so holding both sides does not start the routine again
    // every frame.
    if (bothSides == multiTouchCehek) return;
    if (bothSides) {
        StartRoutine("MultiButtonTouch");
    } else {
        multiTouchCehek = false;
        StopRoutine("MultiButtonTouch");
    }
}

Routine BeachGameGUIManager::MultiButtonTouch() {
    multiTouchCehek = true;
    co_await Seconds(kBothSidesSeconds);
}

// A button that is no longer needed lingers, disarmed, so that it does not flicker along the edge of a point.
void BeachGameGUIManager::UpdateActionButton() {
    SceneObject& object = At(HudPath::kActionButton);
    // A disarmed frame sets the flag; the next frame clears it and puts the scale back to full
    // size.
    if (std::exchange(JumpButton_AnalogOffFlg, false)) object.SetLocalScale(Vec3(1));

    const Offer offer = OfferedAction(Player(), Game::Need());
    if (!offer.sprite.empty()) object.Need<Sprite>().SetSprite(offer.sprite);
    // The timer is read before it is lowered below, so the button disappears on the frame after
    // the time runs out.
    object.SetActive(offer.isArmed || ButtonOffTimer > 0);
    object.Need<Button>().SetEnabled(offer.isArmed);
    if (offer.isArmed) {
        // Taking the larger value keeps a longer time that is already running.
        ButtonOffTimer = std::max(ButtonOffTimer, ButtonOffTime);
    } else {
        JumpButton_AnalogOffFlg = true;
        if (ButtonOffTimer > 0) ButtonOffTimer -= FrameTime();
    }
}

// Handles two shapes of object: the action button, which carries its own Button, and a panel,
// whose buttons are numbered children.
void BeachGameGUIManager::Button_Eneble(std::string_view buttonname, bool enableflg) {
    SceneObject& object = At(buttonname);
    if (buttonname == HudPath::kActionButton) {
        object.Need<Button>().SetEnabled(enableflg);
        object.SetLocalScale(Vec3(1));
        JumpButton_AnalogOffFlg = true;
    } else {
        // Raising the last character walks through 00, 01, 02 and so on up to 09. The first
        // missing name ends the loop, so the children must be numbered without a gap.
        for (char name[] = "00"; SceneObject* child = object.Find(name); ++name[1]) {
            child->Need<Button>().SetEnabled(enableflg);
            if (!enableflg) child->SetLocalScale(Vec3(kPanelButtonScale));
        }
    }
    object.SetActive(enableflg);
}

}  // namespace tide
