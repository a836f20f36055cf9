#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace engine {

/// Changes the mesh of its node's graphic whenever that is rebuilt. Effects run in the order they were added.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// Has the node's graphic, if any, rebuilt.
    void SetVerticesDirty() const;
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace engine
