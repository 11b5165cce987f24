#pragma once

namespace tide {

class World;

void InstallGeometry(World& world);

}  // namespace tide
