#pragma once

namespace game {

/// Sets how the C library's heap keeps and gives back memory, for the whole process. The program and the bench call
/// it first in `main`, before any thread starts: a thread that has allocated keeps the arena it was given.
void SetUpHeap();

}  // namespace game
