#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

/// The base of everything that a canvas draws. A subclass fills a mesh in its node's own space; the mesh is kept until
/// it is marked dirty, and built only when it is about to be drawn.
class Graphic : public CanvasElement {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    /// From 0, full colour, to 1, shades of grey.
    float Grey() const { return grey_; }
    void SetGrey(float factor) { grey_ = Clamp01(factor); }
    Blend GetBlend() const { return blend_; }
    void SetBlend(Blend blend) { blend_ = blend; }

    /// Whether its rectangle takes touches, also when it is transparent. On for images, off for the other graphics.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Takes touches this far outside its rectangle too.
    void SetRaycastMargin(float margin) { raycastMargin_ = margin; }
    bool Covers(Vec2 worldPoint) const;

    void SetVerticesDirty() { meshDirty_ = true; }
    /// Up to date, with the node's mesh effects applied.
    const Mesh& GetMesh();
    /// `style` holds what the groups and controls above add. Overridden by graphics that draw more than one mesh.
    virtual void Draw(DrawList& list, const DrawStyle& style);
    /// False when it may draw far outside its node's rectangle, so that it must not be skipped by that.
    virtual bool StaysInRect() const { return false; }

protected:
    Graphic() : CanvasElement(Role::Graphic) {}
    /// Adds the triangles, in GetColor(), to an empty mesh.
    virtual void PopulateMesh(Mesh& /*mesh*/) {}
    /// True for a graphic that changes all the time: its mesh is built each time it is drawn.
    virtual bool IsAnimated() const { return false; }

    /// Assigns a field that the mesh depends on; false when it had that value already.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        meshDirty_ = true;
        return true;
    }

private:
    Mesh mesh_;
    /// The rectangle that the mesh was built for.
    Rect meshRect_;
    Color color_;
    float grey_ = 0;
    float raycastMargin_ = 0;
    Blend blend_ = Blend::Normal;
    bool raycastTarget_ = false;
    bool meshDirty_ = true;
};

}  // namespace engine
