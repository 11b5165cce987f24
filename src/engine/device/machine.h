#pragma once

#include <string>

#include "engine/device/device.h"

namespace tide {

// The real machine: its language, clock, vibrator and browser. The screen size is left to the window.
DeviceProfile DescribeThisMachine();

// From a command line's "960x540". False if that is no usable size.
bool SetScreenSize(DeviceProfile& device, const std::string& size);

// With a trailing slash.
std::string ProgramDirectory();

}  // namespace tide
