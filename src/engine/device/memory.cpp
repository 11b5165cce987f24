#include "engine/device/memory.h"

#include <malloc.h>

namespace tide {
namespace {

// Bytes: the allocator's own first threshold, so that it stays there. A megabyte leaves the many meshes and pictures
// between the two in the heap, and after a dozen scenes it has grown back by 30 MB.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

void ReleaseUnusedMemory() { malloc_trim(0); }

}  // namespace tide
