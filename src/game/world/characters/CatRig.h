// How templates put a cat on a node.
#pragma once

#include "game/world/characters/SpineSkinChanger.h"

namespace game::CatRig {

inline constexpr const char* kAddress = "rigs/cat.rig";
/// In pixels of the rig, whose origin lies between the feet. A cat is turned a little to the left as set up.
/// The ears end at kHeight, and a hat may add 50.
inline constexpr float kHeight = 400, kWidth = 300, kChinHeight = 150;

/// An idling cat on a canvas. Its feet stand on the node's pivot; size it by the node's scale.
SpineSkinChanger& AddToCanvas(Node& node);
/// An idling cat in the world, four units tall at scale 1.
SpineSkinChanger& AddToWorld(Node& node, int sortingOrder = 0);

}  // namespace game::CatRig
