#include "engine/device/memory.h"

#include <malloc.h>

namespace tide {

void ReleaseUnusedMemory() { malloc_trim(0); }

}  // namespace tide
