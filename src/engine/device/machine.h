#pragma once

#include <string>

#include "engine/device/device.h"

namespace tide {

// The real machine: its language, clock, vibrator and browser. The screen size is left to the window.
DeviceProfile DescribeThisMachine();

// With a trailing slash.
std::string ProgramDirectory();

}  // namespace tide
