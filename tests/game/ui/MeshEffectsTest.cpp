/*
 * Checks the vertices that outline and gradient effects add to or change in an image's mesh. The
 * fixture holds one half-transparent image of 100 by 100; a test adds an effect to the same node
 * and reads the mesh back. Outline copies come first and the graphic itself last, which is what
 * lets it lie on top and serve as the origin for measuring the copies.
 */
#include "game/ui/effects/BoxOutline.h"
#include "game/ui/effects/CircleOutline.h"
#include "game/ui/effects/Outline8.h"
#include "game/ui/effects/UIGradientEffect.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

using namespace Pellwick::Outline;

// A quad is drawn as two triangles of three vertices each.
constexpr size_t kQuad = 6;

class MeshEffectsTest : public CanvasTest {
protected:
    const std::vector<Vertex>& Vertices() { return image_.GetMesh().vertices; }
    // Compares the first vertex of a copy with the first vertex of the last quad, which is the
    // graphic itself.
    Vec2 OffsetOfCopy(size_t copy) {
        return Vertices().at(copy * kQuad).position - Vertices().at(Vertices().size() - kQuad).position;
    }

    Node& node_ = canvas_.AddChild("Picture").SetSize({100, 100});
    // Built from node_, so it has to be declared after it.
    Image& image_ = node_.Add<Image>(Color::White().WithAlpha(0.5f));
};

TEST_F(MeshEffectsTest, ABoxOutlineFillsItsGridBehindTheGraphic) {
    BoxOutline& outline = node_.Add<BoxOutline>(Color::Black(), Vec2(4, 2));
    EXPECT_EQ(Vertices().size(), 9 * kQuad);
    // Two half samples across give 2 * 2 + 1 = 5 columns. A half count of 0 acts like 1 and gives
    // 3 rows, so the grid has 15 quads including the graphic.
    outline.SetHalfSampleCountX(2);
    outline.SetHalfSampleCountY(0);
    EXPECT_EQ(Vertices().size(), 15 * kQuad);
    EXPECT_EQ(OffsetOfCopy(0), Vec2(-4, -2));
    // Copies run up a column before moving to the next. Columns are 4 / 2 = 2 apart, so copies 0
    // to 2 stand at x -4 and copy 4 is the middle one at x -2.
    EXPECT_EQ(OffsetOfCopy(4), Vec2(-2, 0));
    EXPECT_EQ(Vertices().front().color, Color::Black().WithAlpha(0.5f));
    EXPECT_EQ(Vertices().back().color, image_.GetColor());
}

TEST_F(MeshEffectsTest, ACircleOutlineStaggersItsRings) {
    node_.Add<CircleOutline>(Color::Black(), Vec2(6, 6)).SetCircleCount(3);
    // Three rings of 4, 6 and 8 copies plus the graphic make 19 quads.
    EXPECT_EQ(Vertices().size(), (4 + 6 + 8 + 1) * kQuad);
    // The rings have radii 2, 4 and 6. The first starts at 45 degrees, hence (1.41, 1.41), and the
    // second, beginning with copy 4, at 0 degrees, hence (4, 0).
    EXPECT_LT(glm::distance(OffsetOfCopy(0), Vec2(std::sqrt(2.0f))), 0.001);
    EXPECT_LT(glm::distance(OffsetOfCopy(4), Vec2(4, 0)), 0.001);
}

TEST_F(MeshEffectsTest, ADisabledOutlineGoesAway) {
    Outline8& outline = node_.Add<Outline8>();
    EXPECT_EQ(Vertices().size(), 9 * kQuad);
    outline.SetEnabled(false);
    EXPECT_EQ(Vertices().size(), kQuad);
}

TEST_F(MeshEffectsTest, AGradientRunsUpwardsShiftedByItsOffset) {
    node_.Add<UIGradientEffect>(UIGradientEffect::Type::Vertical, Color::Black(), Color::White()).Offset = 0.5f;
    ASSERT_EQ(Vertices().size(), kQuad);
    // The offset lowers the position along the gradient by 0.5: the top edge goes from 1 to 0.5,
    // and the bottom edge from 0 to -0.5, which is held at black.
    for (const Vertex& vertex : Vertices()) EXPECT_EQ(vertex.color.r, vertex.position.y > 0 ? 0.5f : 0);
}

}  // namespace
}  // namespace game
