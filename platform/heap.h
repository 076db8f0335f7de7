#pragma once

/// Each of the shared threads has a heap of its own, which would stay as large as the hardest
/// picture of any level ever made it. Pages cost time to get back, so they are given up only
/// between levels.
namespace latchkey::platform {

/// From now on, whichever thread frees memory at the end of its heap gives all of it back to the
/// system, and a heap grows by no more than it needs.
void release_freed_memory();

/// From now on, keeps freed memory for the next picture, and grows a heap by more than it needs.
void keep_freed_memory();

/// Unless freed memory is being kept, gives back the free pages within every heap, which freeing
/// alone leaves: for when a level has gone, and for when the screen stands still.
void give_back_freed_memory();

}  // namespace latchkey::platform
