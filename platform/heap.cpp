/*
 * Switches glibc's malloc between returning and keeping freed memory, and trims on request unless
 * it is being kept.
 */
#include "platform/heap.h"

#include <malloc.h>

#include <atomic>

namespace latchkey::platform {
namespace {

std::atomic<bool> keeping = false;

}  // namespace

void release_freed_memory() {
  keeping = false;
  mallopt(M_TRIM_THRESHOLD, 0);
  mallopt(M_TOP_PAD, 0);
}

void keep_freed_memory() {
  keeping = true;
  // A heap's top may hold 16 MiB free before it is trimmed.
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
  mallopt(M_TOP_PAD, 128 << 10);
}

void give_back_freed_memory() {
  if (!keeping) malloc_trim(0);
}

}  // namespace latchkey::platform
