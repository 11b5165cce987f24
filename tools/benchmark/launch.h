#pragma once

namespace benchmark {
class State;
}

namespace tide {

// Starts the real game on a virtual display, and times it until its title is on the screen. Without `cachedShaders`
// the driver's store of compiled shaders and the save folder are both empty, as on the very first launch.
void MeasureLaunch(benchmark::State& state, bool cachedShaders);

}  // namespace tide
