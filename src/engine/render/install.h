#pragma once

namespace tide {

class World;

// After the Device has been added.
void InstallRender(World& world);

}  // namespace tide
