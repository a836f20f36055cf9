#pragma once

#include "game/core/Prelude.h"
#include "game/ui/kit/Style.h"

namespace engine {
class ParticleSystem;
}

namespace game {

inline constexpr float kCellSize = 140;
/// Where the cells lie on the screen.
inline constexpr kit::Box kBoardBox{0, -100, 7 * kCellSize, 9 * kCellSize};
/// Marks and effects that must lie above all cells, and below whatever covers the board.
inline constexpr int kBoardMarksOrder = kit::Order::Board + 1;

/// Adds the backdrop and the board to the canvas, and gives that the PickingComponent and the canvas group that hides
/// the whole board view. Answers the panel, which carries the PanelManage.
Node& BuildBoard(Node& canvas);

/// The item view, the lock mark and the pooled effects.
void RegisterBoardTemplates();

void BuildItem(Node& root);
void RegisterBoardEffects();
/// The flash and the stars of a merge. It is hidden except while it plays.
ParticleSystem& AddMergeEffect(Node& parent);
/// Has the node and all below it drawn above the cells.
void RaiseAboveCells(Node& node);

}  // namespace game
