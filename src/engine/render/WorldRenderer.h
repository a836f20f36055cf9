#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// The base of what the cameras draw. A higher sorting order is drawn above a lower one; equal ones go in tree order.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    /// The list's view is the camera's, so `list.Draw(mesh, GetNode().LocalToWorld())` lands in the right place.
    virtual void Draw(DrawList& list) = 0;
    /// In the world.
    virtual Rect Bounds() const { return GetNode().WorldRect(); }
};

/// Makes the renderers on and below its node sort among themselves, and as one against everything else.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

/// Draws what each active camera sees, and leaves the list with the canvas's view.
void DrawWorld(DrawList& list);

}  // namespace engine
