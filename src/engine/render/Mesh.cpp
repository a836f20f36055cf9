/*
 * Appends rectangles, sprites and nine-slices to a mesh as plain triangles. Every shape but a lone
 * triangle ends in AddQuad, so a rectangle costs six vertices. AddSliced cuts both axes, pairs the
 * cuts into cells and adds each cell that has an area as a rectangle of its own.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace engine {
namespace {

/// The four cuts of a nine-slice picture along one axis.
struct Cuts {
    std::array<float, 4> position, uv;
};

Cuts Cut(float start, float length, float low, float high, float pictureLength, float borderScale) {
    // Borders too wide for the length shrink together until they just meet: 20 and 30 in a length
    // of 25 give a scale of 0.5 and, from 0, cuts at 0, 10, 10 and 25. Without borders the scale
    // is 0, which avoids a division by zero.
    const float scale = low + high > 0 ? std::min(borderScale, length / (low + high)) : 0;
    return {{start, start + low * scale, start + length - high * scale, start + length},
            {0, low / pictureLength, 1 - high / pictureLength, 1}};
}

Rect Cell(const std::array<float, 4>& x, const std::array<float, 4>& y, size_t column, size_t row) {
    return {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
}

}  // namespace

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::FromCorners(low, high);
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices.insert(vertices.end(), {a, b, c});
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The diagonal runs from a to c, and each triangle begins with one of these two, so they
    // choose the pictures.
    vertices.insert(vertices.end(), {a, b, c, c, d, a});
}

void Mesh::AddRect(const Rect& rect, Color color, Ptr<const Picture> picture, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        return Vertex{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at, color, picture};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    AddRect(rect, color, sprite.GetPicture());
}

void Mesh::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    const SpriteBorder border = sprite.Border();
    // An empty sprite has no borders and leaves here, before Cut would divide by its size of 0.
    if (border.IsEmpty()) return AddSprite(sprite, rect, color);
    if (rect.IsEmpty()) return;
    const Cuts x = Cut(rect.x, rect.width, border.left, border.right, sprite.Size().x, borderScale);
    const Cuts y = Cut(rect.y, rect.height, border.bottom, border.top, sprite.Size().y, borderScale);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell = Cell(x.position, y.position, column, row);
            if (!cell.IsEmpty()) AddRect(cell, color, sprite.GetPicture(), Cell(x.uv, y.uv, column, row));
        }
    }
}

void Mesh::Transform(const Affine& map, size_t first) {
    for (size_t i = first; i < vertices.size(); ++i) vertices[i].position = map.Apply(vertices[i].position);
}

}  // namespace engine
