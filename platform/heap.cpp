#include "platform/heap.h"

#include <malloc.h>

namespace latchkey::platform {

void release_freed_memory() { mallopt(M_TRIM_THRESHOLD, 128 << 10); }

void give_back_freed_memory() { malloc_trim(0); }

void keep_freed_memory() { mallopt(M_TRIM_THRESHOLD, 16 << 20); }

}  // namespace latchkey::platform
