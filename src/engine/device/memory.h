#pragma once

namespace tide {

// Hands back to the system what the allocator holds unused. It takes some milliseconds: call it after a load.
void ReleaseUnusedMemory();

}  // namespace tide
