#pragma once

namespace tide {

// Gives every large block a mapping of its own, which goes back to the system as soon as the block is freed. Left to
// itself the allocator raises that threshold each time such a block is freed, and after the first scene the meshes and
// pictures of the next are carved out of a heap that can then never shrink below them. Call it once, early.
void KeepLargeBlocksApart();

// Hands back to the system what the allocator holds unused. It takes some milliseconds: call it after a load.
void ReleaseUnusedMemory();

}  // namespace tide
