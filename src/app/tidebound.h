#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"

namespace tide {

class World;

inline constexpr std::string_view kGameName = "Tidebound";
inline constexpr std::string_view kFirstScene = "BeachTitle";
// In the verbose log; the benchmark times the launch by it.
inline constexpr std::string_view kFirstPictureNotice = "The first picture is on the screen";

// A world that knows every component of the game, with no scene loaded yet.
// Assets are looked for in `extraAssetRoots` and then in the game's own folder.
std::unique_ptr<World> CreateGameWorld(DeviceProfile device, std::vector<std::string> extraAssetRoots = {});

}  // namespace tide
