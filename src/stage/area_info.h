#pragma once

#include <string_view>

#include "core/save/progress.h"

namespace tide {

// What the HUD must know of the area behind a stage number. A name is empty where there is no such scene.
struct AreaInfo {
    std::string_view landScene;
    std::string_view underWaterScene;
    int airTank = kNoItem;
    bool tankIsStrappedOn = false;  // Under water its slot takes no taps.

    bool IsAirTank(int item) const { return item != kNoItem && item == airTank; }
};

// For any number: one that has no area has no scenes.
const AreaInfo& AreaOf(int stage);

}  // namespace tide
