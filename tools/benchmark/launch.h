#pragma once

namespace benchmark {
class State;
}

namespace tide {

// Starts the real game on a virtual display, and times it until its title is on the screen. Without `cachedShaders`
// the driver compiles every shader anew and the save folder is empty, as on the very first launch.
void MeasureLaunch(benchmark::State& state, bool cachedShaders);

}  // namespace tide
