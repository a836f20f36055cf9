/*
 * Times three costs of one crowded canvas: a whole engine frame in which nothing changes, a single
 * raycast, and one rebuild of the draw list. Each benchmark makes its Engine first and then the
 * cards, both outside the timed loop, so setting up costs nothing in the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// A card, its three parts and its label are five nodes, so 300 cards give 1500; the canvas and the
// scroll view come on top.
constexpr int kCards = 300;

/// 1500 nodes, all in sight: a scrolling grid of buttons, each with three pictures and a label.
void BuildCards() {
    Node& canvas = Node::Create("Canvas");
    AddScreenCanvas(canvas, 0);
    Node& content = *AddScrollView(canvas.AddChild("List").Stretch()).content;
    content.Add<GridLayoutGroup>(Vec2(80));
    for (int i = 0; i < kCards; ++i) {
        Node& card = content.AddChild("Card");
        card.Add<Image>("kit_disc");
        card.Add<Button>();
        for (const char* picture : {"kit_ring", "kit_paw", "kit_red_dot"})
            card.AddChild("Part").Stretch(8).Add<Image>(picture);
        card.AddChild("Label").Stretch().Add<Text>(std::to_string(i), 30);
    }
}

void CanvasIdleFrame(benchmark::State& state) {
    Engine engine;
    BuildCards();
    for (auto _ : state) engine.RunFrame(1.0 / 60);
}
BENCHMARK(CanvasIdleFrame)->Unit(benchmark::kMicrosecond);

void CanvasRaycast(benchmark::State& state) {
    const Engine engine;
    BuildCards();
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({500, 1000}));
}
BENCHMARK(CanvasRaycast)->Unit(benchmark::kMicrosecond);

void CanvasBatches(benchmark::State& state) {
    const Engine engine;
    BuildCards();
    DrawList list;
    const auto draw = [&list] {
        list.Begin();
        DrawCanvases(list);
    };
    // One draw goes untimed, so the loop measures redrawing into a list that has been filled
    // before.
    draw();
    for (auto _ : state) draw();
}
BENCHMARK(CanvasBatches)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
