#pragma once
// Gives the memory the allocator holds free back to the system. Loading a library listing,
// opening the media engine and drawing the first frames free much of what they allocate, and the
// allocator keeps it (in the heap and in each thread's arena) for later use that may never come:
// it counts as resident until released. One pass some time after such work returns it.

namespace memory_release {

// Releases the free memory once `delayMs` from now, on a pool thread (a pass over large arenas
// takes milliseconds). Requests made while one waits are answered by it.
void releaseFreeMemorySoon(int delayMs);

} // namespace memory_release
