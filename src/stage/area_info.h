#pragma once

#include <string_view>

namespace tide {

// What the HUD must know of the area behind a stage number. A name is empty where there is no such scene.
struct AreaInfo {
    std::string_view landScene;
    std::string_view underWaterScene;
    bool tankIsStrappedOn = false;  // Under water the air tank's slot takes no taps.
};

// For any number: one that has no area has no scenes.
const AreaInfo& AreaOf(int stage);

}  // namespace tide
