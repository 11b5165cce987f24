#include "engine/device/memory.h"

#include <malloc.h>

namespace tide {
namespace {

// Bytes: a mesh's vertices or a picture, but not the driver's blocks for each frame, which would then cost a fresh
// mapping, and its page faults, every time.
constexpr int kLargeBlock = 1 << 20;

}  // namespace

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

void ReleaseUnusedMemory() { malloc_trim(0); }

}  // namespace tide
