#pragma once

namespace tide {

class World;

// After the input, whose touches it reads in the same frame, and after the renderer.
void InstallGui(World& world);

}  // namespace tide
