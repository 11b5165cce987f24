#include "engine/device/memory.h"

#include <malloc.h>

namespace tide {
namespace {

// Bytes. The allocator's own first threshold; setting it keeps it there.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

void ReleaseUnusedMemory() { malloc_trim(0); }

}  // namespace tide
