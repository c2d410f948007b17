#include "app/memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void ReturnLargeBlocksPromptly() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 128 * 1024;  // the allocator's own starting threshold
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace app
