#pragma once
// How the process hands memory back to the system.

namespace app {

// Sprite rasters are large buffers made and freed on worker threads. The C library's
// allocator raises its threshold for mapping large blocks after the first one is freed,
// and then keeps freed rasters in its heaps: the peak memory of a window run doubles.
// Fixing the threshold maps every large block on its own, returned the moment it is freed.
void ReturnLargeBlocksPromptly();

}  // namespace app
