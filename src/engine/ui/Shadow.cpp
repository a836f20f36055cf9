/*
 * Adds shadows by copying vertices within the mesh. Triangles are drawn in list order, so the
 * originals must stay last.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
    color_ = color;
    SetVerticesDirty();
}

void Shadow::ModifyMesh(Mesh& mesh) {
    PushCopyBehind(mesh.vertices, mesh.vertices.size(), distance_);
}

void Shadow::PushCopyBehind(std::vector<Vertex>& vertices, size_t count, Vec2 offset) const {
    for (size_t end = vertices.size(), i = end - count; i < end; ++i) {
        // Appended before the old place is tinted, and `copy` is bound afterwards because
        // push_back may move the vertices.
        vertices.push_back(vertices[i]);
        Vertex& copy = vertices[i];
        copy.position += offset;
        copy.color = color_.WithAlpha(color_.a * copy.color.a);
    }
}

void Outline::ModifyMesh(Mesh& mesh) {
    // Taken before the list grows, so each pass copies only the originals: 6 vertices end as 30.
    const size_t count = mesh.vertices.size();
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        PushCopyBehind(mesh.vertices, count, EffectDistance() * corner);
    }
}

}  // namespace engine
