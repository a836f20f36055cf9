#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct Vertex {
    Vec2 position{0, 0};
    /// Within the picture: (0, 0) is its lower left corner and (1, 1) its upper right one.
    Vec2 uv{0, 0};
    Color color;
    /// Empty for a solid colour. A triangle takes the picture of its first vertex.
    Ptr<const Picture> picture;
};

/// A stream of triangles, three vertices each, drawn in order. One mesh may mix pictures, and it stays valid however
/// the atlases change, so it needs rebuilding only when its own shape does.
struct Mesh {
    std::vector<Vertex> vertices;

    void Clear() { vertices.clear(); }
    bool IsEmpty() const { return vertices.empty(); }
    Rect Bounds() const;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// The corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// The part `uv` of the picture, stretched over `rect`.
    void AddRect(const Rect& rect, Color color, Ptr<const Picture> picture = nullptr, const Rect& uv = {0, 0, 1, 1});
    /// An empty sprite gives a solid rectangle, here and in AddSliced.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// Nine-slice; the borders are `borderScale` times their size, and shrink where the rectangle is too small for
    /// them.
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1);
    /// Maps the vertices from index `first` on.
    void Transform(const Affine& map, size_t first = 0);
};

}  // namespace engine
