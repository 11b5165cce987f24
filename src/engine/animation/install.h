#pragma once

namespace tide {

class World;

void InstallAnimation(World& world);

}  // namespace tide
