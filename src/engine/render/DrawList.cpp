/*
 * Turns meshes into batches of vertices in display pixels. Draw splits a mesh into runs of one
 * picture. DrawRun moves a run to the screen in `run_`, the buffer that RegionFor and Emit then
 * read, and drops what cannot be seen. Emit picks the batch, clips, colours the corners and maps
 * them into the atlas. Begin must open each frame, since it sets up the clip that the rest rely
 * on.
 */
#include "engine/render/DrawList.h"

#include <optional>

#include "engine/render/Screen.h"

namespace engine {
namespace {

/// A triangle cut by four edges has seven corners at most.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

/// Keeps the side on which `side * (coordinate - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex &a = polygon.corners[i], &b = polygon.corners[(i + 1) % polygon.count];
        const float depthA = side * (a.position[axis] - limit), depthB = side * (b.position[axis] - limit);
        if (depthA >= 0) kept.Add(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // The two depths lie on different sides here, so the divisor is not zero: 10 and -30 give
        // 10 / 40 = 0.25 of the way from a to b.
        const float t = depthA / (depthA - depthB);
        kept.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    return kept;
}

Polygon Clip(const Vertex& a, const Vertex& b, const Vertex& c, const Rect& clip) {
    Polygon polygon{{a, b, c}, 3};
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.Min()[axis], 1), axis, clip.Max()[axis], -1);
    return polygon;
}

/// How large the whole picture would be if all of it were mapped like the first proper triangle.
Vec2 PictureSpan(const std::vector<Vertex>& triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
        const Affine texture{b.uv - a.uv, c.uv - a.uv, {}};
        if (std::abs(texture.Determinant()) < 1e-7f) continue;
        // Maps texture coordinates to the screen, so each axis is as long as the whole picture: a
        // triangle 50 wide that spans half of u gives 100.
        const Affine map = Affine{b.position - a.position, c.position - a.position, {}} * texture.Inverse();
        return {glm::length(map.xAxis), glm::length(map.yAxis)};
    }
    return Screen::Size();
}

std::array<uint8_t, 4> Premultiply(Color color, const DrawStyle& style) {
    color = color * style.tint;
    if (style.grey > 0) {
        const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        color = {luminance, luminance, luminance, color.a};
    }
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f); };
    // Under premultiplied blending an alpha of 0 keeps all that lies below and adds the colour to
    // it.
    return {byte(color.r), byte(color.g), byte(color.b), byte(style.blend == Blend::Additive ? 0 : 1)};
}

}  // namespace

void DrawList::Begin(float pixelScale) {
    atlas_.BeginFrame();
    batches_.Clear();
    clips_.assign(1, Screen::Bounds());
    view_ = {};
    pixelScale_ = pixelScale;
}

void DrawList::PushClip(const Rect& rect) {
    // Stored in screen space, so a later change of the view does not move it, and cut by the clip
    // around it, so nesting can only narrow.
    clips_.push_back(view_.Bounds(rect).Intersection(clips_.back()));
}

void DrawList::PopClip() {
    // The screen's own clip stays at the bottom, so `clips_.back()` is valid even after one pop
    // too many.
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::Draw(const Mesh& mesh, const Affine& localToWorld, const DrawStyle& style) {
    if (style.tint.a <= 0) return;
    const Affine toScreen = view_ * localToWorld;
    // Leaves out an unfinished triangle at the end: 8 vertices count as 6.
    const std::span<const Vertex> vertices(mesh.vertices.data(), mesh.vertices.size() / 3 * 3);
    for (size_t first = 0, end = 0; first < vertices.size(); first = end) {
        while (end < vertices.size() && vertices[end].picture == vertices[first].picture) end += 3;
        DrawRun(vertices.subspan(first, end - first), toScreen, style);
    }
}

void DrawList::Fill(const Rect& rect, Color color) {
    Mesh mesh;
    mesh.AddRect(rect, color);
    Draw(mesh);
}

std::vector<DisplayVertex> DrawList::Vertices() const {
    std::vector<DisplayVertex> all;
    for (const Batch& batch : Batches()) all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    return all;
}

void DrawList::DrawRun(std::span<const Vertex> run, const Affine& toScreen, const DrawStyle& style) {
    if (std::ranges::all_of(run, [](const Vertex& vertex) { return vertex.color.a <= 0; })) return;
    run_.vertices.assign(run.begin(), run.end());
    run_.Transform(toScreen);
    const Rect bounds = run_.Bounds(), &clip = clips_.back();
    if (!std::isfinite(bounds.width + bounds.height) || !bounds.Overlaps(clip)) return;

    const Ptr<const Picture> picture = run.front().picture;
    // A partial grey draws the coloured picture in full and then the grey one over it: 0.25 lays
    // it on at a quarter of the tint's alpha. At 1 or more only the grey one is drawn.
    if (style.grey < 1) Emit(RegionFor(picture, false), {style.tint, 0, style.blend}, bounds);
    if (style.grey <= 0) return;
    const Color fadedIn = style.tint.WithAlpha(style.tint.a * Clamp01(style.grey));
    Emit(RegionFor(picture, true), {fadedIn, 1, style.blend}, bounds);
}

TextureAtlas::Region DrawList::RegionFor(Ptr<const Picture> picture, bool grey) {
    // Asks for white on the page drawn last, so that a plain fill can join its batch.
    if (!picture) return atlas_.White(lastPage_);
    const Vec2 displaySize = glm::max(PictureSpan(run_.vertices) * pixelScale_, Vec2(1));
    return atlas_.Find(*picture, picture->LevelFor(displaySize), grey);
}

void DrawList::Emit(const TextureAtlas::Region& region, const DrawStyle& style, const Rect& bounds) {
    const Rect& clip = clips_.back();
    // The viewport itself cuts what crosses the screen's edge.
    const bool needsClipping = clips_.size() > 1 && !(clip.Contains(bounds.Min()) && clip.Contains(bounds.Max()));
    lastPage_ = region.page;
    // Only the visible part is claimed in the grid, so what the clip hides forces no new batch.
    std::vector<DisplayVertex>& vertices = batches_.Place(region.page, bounds.Intersection(clip));
    // The corners of a run mostly share one colour.
    std::optional<Color> lastColor;
    std::array<uint8_t, 4> lastBytes{};
    const auto add = [&](const Vertex& vertex) {
        if (!lastColor || vertex.color != *lastColor) {
            lastColor = vertex.color;
            lastBytes = Premultiply(vertex.color, style);
        }
        // Display rows count from the top, hence the flip of y.
        vertices.push_back({Vec2(vertex.position.x, kScreenHeight - vertex.position.y) * pixelScale_, lastBytes,
                            glm::clamp(region.origin + vertex.uv * region.span, Vec2(0), Vec2(1))});
    };
    const std::vector<Vertex>& triangles = run_.vertices;
    if (!needsClipping) std::ranges::for_each(triangles, add);
    for (size_t i = 0; needsClipping && i < triangles.size(); i += 3) {
        const Polygon fan = Clip(triangles[i], triangles[i + 1], triangles[i + 2], clip);
        // Cutting leaves a convex polygon, so a fan from corner 0 fills it: five corners give
        // 0-1-2, 0-2-3 and 0-3-4, and fewer than three give nothing.
        for (size_t corner = 2; corner < fan.count; ++corner) {
            for (const size_t index : {size_t{0}, corner - 1, corner}) add(fan.corners[index]);
        }
    }
}

}  // namespace engine
