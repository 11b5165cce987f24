#pragma once

#include "engine/device/device.h"

namespace tide {

class World;

// Gives a new world the engine's systems and makes its components known to scene files.
void InstallEngine(World& world, DeviceProfile device);

}  // namespace tide
