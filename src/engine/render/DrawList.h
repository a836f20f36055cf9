#pragma once

#include <span>
#include <vector>

#include "engine/render/BatchStack.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

enum class Blend { Normal, Additive };

struct DrawStyle {
    /// Multiplies the vertex colours.
    Color tint;
    /// From 0, full colour, to 1, shades of grey.
    float grey = 0;
    Blend blend = Blend::Normal;
};

/// Collects a frame's triangles, bottom first, into batches. Only another atlas page needs another batch: clipping
/// cuts the triangles themselves, and additive blending is a premultiplied colour without alpha. Needs no window.
class DrawList {
public:
    /// Starts a frame for a display that shows each logical pixel as `pixelScale` of its own.
    void Begin(float pixelScale = 1);
    /// Maps the world to the logical screen for all that follows. The identity, as on the canvas, after Begin.
    void SetView(const Affine& worldToScreen) { view_ = worldToScreen; }
    /// Until the matching PopClip, only what lies inside this world rectangle and all outer ones is drawn.
    void PushClip(const Rect& rect);
    void PopClip();

    void Draw(const Mesh& mesh, const Affine& localToWorld = {}, const DrawStyle& style = {});
    void Fill(const Rect& rect, Color color);

    std::span<const Batch> Batches() const { return batches_.Batches(); }
    /// A copy of those of all batches, bottom first.
    std::vector<DisplayVertex> Vertices() const;
    TextureAtlas& Atlas() { return atlas_; }
    const TextureAtlas& Atlas() const { return atlas_; }

private:
    void DrawRun(std::span<const Vertex> run, const Affine& toScreen, const DrawStyle& style);
    TextureAtlas::Region RegionFor(Ptr<const Picture> picture, bool grey);
    void Emit(const TextureAtlas::Region& region, const DrawStyle& style, const Rect& bounds);

    TextureAtlas atlas_;
    BatchStack batches_;
    /// Of what was drawn last.
    int lastPage_ = 0;
    /// In screen space; the first is the screen itself.
    std::vector<Rect> clips_;
    /// The triangles being drawn, in screen space.
    Mesh run_;
    Affine view_;
    float pixelScale_ = 1;
};

}  // namespace engine
