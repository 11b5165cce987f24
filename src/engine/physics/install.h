#pragma once

namespace tide {

class World;

void InstallPhysics(World& world);

}  // namespace tide
