/*
 * On creation, browses a fixed stage if the game has a map group, then empties every item slot.
 */
#include "frontend/course/open_beach.h"

#include "core/game/game.h"

namespace tide {
namespace {

constexpr int kStageWithoutArea = 4;

}  // namespace

void OpenBeach::OnCreate() {
    Game& game = Game::Need();
    if (game.MapGroup() != kNoMapGroup) game.BrowseStage(kStageWithoutArea);
    for (int slot = 0; slot < kItemSlotCount; ++slot) game.ItemNumberSet2(slot, kNoItem);
}

}  // namespace tide
