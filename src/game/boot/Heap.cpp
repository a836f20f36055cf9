#include "game/boot/Heap.h"

#include <malloc.h>

namespace game {
namespace {

constexpr int kLargestHeapBlock = 128 << 10;
constexpr int kHeapArenas = 2;

}  // namespace

// Left alone, the C library comes to keep even whole backdrops in its heap, which then never shrinks again, and the
// pixels of a picture freed between others leave a hole that it cannot give back; and every thread that allocates,
// the rasteriser's and those making pixels among them, gets an arena of its own that keeps what it freed.
void SetUpHeap() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargestHeapBlock);
    mallopt(M_ARENA_MAX, kHeapArenas);
}

}  // namespace game
