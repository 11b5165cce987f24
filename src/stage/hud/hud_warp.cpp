/*
 * Finds warp points as the player comes near them and moves the player to one picked from a list.
 * Game keeps the found points as bits in WarpPointFlg, which WarpPointCheck updates and compares
 * to announce news. OpenSelectTeleGUISet packs those bits into TeleGUINo, a table from list row to
 * point, and WarpSet reads it when a row is chosen.
 */
#include <fmt/core.h>

#include "core/game/game.h"
#include "engine/gui/sprite.h"
#include "player/player2.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/hud/hud_paths.h"

namespace tide {
namespace {

constexpr int kNoPoint = -1;

constexpr int BitOf(int point) { return 1 << point; }

}  // namespace

void BeachGameGUIManager::WarpPointCheck() {
    Game& game = Game::Need();
    if (game.DiveMode >= Game::diveModeState::UnderWater) return;
    const WarpPoints* points = WarpPointsOf(GetWorld(), game.StageNo);

    game.WarpPointFlgOrg = game.WarpPointFlg;
    if (points) DiscoverWarpPoints(*points);
    // The news is remembered rather than shown at once, since another banner may still hold
    // HintDispTimer above 0.
    if (game.WarpPointFlg != game.WarpPointFlgOrg) WarpUpdateFlg = true;

    if (WarpUpdateFlg && HintDispTimer <= 0) {
        WarpUpdateFlg = false;
        ShowBanner("NewTele", "NewTeleOff");
    }
    // This runs while a selection is open too, so without the two flags the button would reappear
    // over it.
    At(HudPath::kWarpButton).SetActive(points && game.WarpPointFlg != 0 && !WarpFlg && !HintFlg);
}

void BeachGameGUIManager::DiscoverWarpPoints(const WarpPoints& points) {
    Game& game = Game::Need();
    const Vec3 position = Player().Owner().LocalPosition();
    for (int point = 0; point < points.count; ++point) {
        if (game.WarpPointFlg & BitOf(point)) continue;
        if (!points.IsReached(point, position - WarpMarker(GetWorld(), game.StageNo, point).LocalPosition())) continue;
        game.WarpPointFlg |= BitOf(point);
        AutoSaveFlg = true;
    }
    // Setting a bit that is already set changes nothing, so the granted point is announced once,
    // not every frame.
    if (points.IsLastGranted(game)) game.WarpPointFlg |= BitOf(kGrantedWarpPoint);
}

void BeachGameGUIManager::NewTeleOff() { At("NewTele").Hide(); }

void BeachGameGUIManager::OpenSelectTeleGUI() {
    if (IsPlayerOccupied()) return;
    At(HudPath::kHintButton).Hide();
    SetPlayControlsActive(false);
    selectteleGUI->Show();
    WarpFlg = true;
    OpenSelectTeleGUISet();
}

void BeachGameGUIManager::OpenSelectTeleGUISet() {
    const Game& game = Game::Need();
    if (game.WarpPointFlg == 0) return;

    TeleGUINo.fill(kNoPoint);
    int found = 0;
    for (int point = 0; point < kWarpPointCount; ++point) {
        // With points 0 and 2 found the flags are 1 + 4 = 5, and the table begins 0, 2, followed
        // by kNoPoint. Rows 0 and 1 then show pictures and the later ones their placeholders.
        if (game.WarpPointFlg & BitOf(point)) TeleGUINo[found++] = point;
    }
    for (int row = 0; row < kWarpPointCount; ++row) {
        SetWarpRow(row, row < found, row >= found);
        if (row >= found) continue;
        Sprite& picture = At(fmt::format("SelectTele/Tele{}/Hintthum", row)).Need<Sprite>();
        picture.SetSprite(WarpPictureName(game.StageNo, TeleGUINo[row]));
    }
}

void BeachGameGUIManager::SetWarpRow(int row, bool rowShown, bool placeholderShown) {
    const std::string path = fmt::format("SelectTele/Tele{}", row);
    At(path).SetActive(rowShown);
    if (row > 0) At(path + "Off").SetActive(placeholderShown);  // The first row is never empty.
}

void BeachGameGUIManager::WarpSet(int Tele) {
    // Tele is a row of the list, not a point number; a row without a point does nothing.
    if (TeleGUINo[Tele] == kNoPoint) return;
    const SceneObject& marker = WarpMarker(GetWorld(), Game::Need().StageNo, TeleGUINo[Tele]);
    Player2& player = Player();
    player.Owner().SetLocalPosition(marker.LocalPosition());
    player.SetAngle(marker.LocalEuler().y);
    CloseSelectTeleGUI();
    player.Swim_Reset();
}

void BeachGameGUIManager::CloseSelectTeleGUI() {
    selectteleGUI->Hide();
    At(HudPath::kHintButton).Show();
    SetPlayControlsActive(true);
    // Hides rows and placeholders alike, so the next opening builds the list from nothing.
    for (int row = 0; row < kWarpPointCount; ++row) SetWarpRow(row, false, false);
    WarpFlg = false;
}

}  // namespace tide
