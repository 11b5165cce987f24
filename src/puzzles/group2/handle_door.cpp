/*
 * Using the handle turns it at once and keeps it in the bag; the camera scene that follows after
 * `delay` opens the door, writes `open` and spends the handle.
 */
#include "puzzles/group2/group2.h"
#include "puzzles/script/shapes.h"

namespace tide::puzzles::group2 {

HandleDoor::operator Puzzle() const {
    // Shared by live use and restore, so both end alike.
    const Script handleTurns = {Show(handle), Play("Map01_Gimic10Handle", handle)};
    const Script opens = {Play("Map02_SlideDoor", door), Hide(point)};
    const CameraScene opening{
        .name = scene, .camera = camera, .seconds = 1.5f, .then = {opens, Write(open), Spend(kDoorHandle)}};
    return {
        ItemUse{.point = point,
                .item = kDoorHandle,
                .keepsItem = true,
                .pointStays = true,
                .live = {handleTurns, opening.After(delay)}},
        opening,
        Restore{Is(open), {handleTurns, opens}},
    };
}

}  // namespace tide::puzzles::group2
