/*
 * Marks the mesh of the graphic on the effect's node for rebuilding.
 */
#include "engine/ui/MeshEffect.h"

#include "engine/ui/Graphic.h"

namespace engine {

void MeshEffect::SetVerticesDirty() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace engine
