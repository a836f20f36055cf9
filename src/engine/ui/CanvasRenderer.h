#pragma once

namespace engine {

class DrawList;

/// Settles the layout and draws every enabled canvas, bottom first. Comes after DrawWorld.
void DrawCanvases(DrawList& list);

}  // namespace engine
