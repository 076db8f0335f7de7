#include "platform/heap.h"

#include <malloc.h>

namespace latchkey::platform {

void release_freed_memory() {
  mallopt(M_TRIM_THRESHOLD, 0);
  mallopt(M_TOP_PAD, 0);
}

void give_back_freed_memory() { malloc_trim(0); }

void keep_freed_memory() {
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_TOP_PAD, 128 << 10);
}

}  // namespace latchkey::platform
