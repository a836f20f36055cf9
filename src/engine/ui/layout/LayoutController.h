#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// The base of the components that place or size nodes; it asks for a new layout whenever their inputs change.
class LayoutController : public Component {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void MarkDirty() { Layout::MarkDirty(GetNode()); }
    void OnAdded() override { MarkDirty(); }
    void OnEnable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
};

}  // namespace engine
