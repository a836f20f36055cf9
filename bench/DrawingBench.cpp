/*
 * Times how long a full board takes to turn into batches, with no window to show them.
 * FullBoardFrame keeps one DrawList across frames and so measures the steady state, while
 * FullBoardFirstFrame makes a new list each time and pays for filling it. Both go through
 * DrawFrame.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr int kColumns = 7, kRows = 9;
constexpr float kPitch = 140;

/// A full board on which every cell has a tile, its own item and an outlined timer.
std::vector<Ref<Text>> BuildBoard() {
    Node& canvas = Node::Create("Canvas");
    AddScreenCanvas(canvas, 0);
    const std::vector<AssetLocation> items = Assets::Locate({"sprites_item"}, AssetType::Sprite);
    std::vector<Ref<Text>> timers;
    for (int i = 0; i < kColumns * kRows; ++i) {
        // Whole-number division centres the grid: cell 0 lands at (-3, -4) * 140 = (-420, -560),
        // cell 31 at the origin and cell 62 at (420, 560). Both counts have to be odd for that.
        Node& cell = canvas.AddChild("Cell").Place(Vec2(i % kColumns - kColumns / 2, i / kColumns - kRows / 2) * kPitch,
                                                   Vec2(kPitch));
        cell.Add<Image>("kit_card_cream");
        cell.AddChild("Item").Stretch(6).Add<Image>(
            Assets::LoadSprite(items.at(static_cast<size_t>(i) % items.size()).primaryKey));
        timers.emplace_back(
            cell.AddChild("Timer").Stretch().Add<Text>("12:34", 30).SetMaterial(FontMaterial::Outline("Brown")));
    }
    return timers;
}

void DrawFrame(DrawList& list) {
    list.Begin();
    DrawWorld(list);
    DrawCanvases(list);
    // Taken and dropped, as there is no texture here to receive them.
    list.Atlas().TakeUploads();
}

/// The argument is how many labels get a text never seen before in each frame.
void FullBoardFrame(benchmark::State& state) {
    const Engine engine;
    const std::vector<Ref<Text>> timers = BuildBoard();
    DrawList list;
    DrawFrame(list);
    // It only ever counts up, so no text comes back: with 63 labels the first frame shows 10001 to
    // 10063 and the second starts at 10064.
    int64_t count = 10'000;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) timers.at(static_cast<size_t>(i))->SetNumber(++count);
        DrawFrame(list);
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(FullBoardFrame)->Arg(0)->Arg(kColumns* kRows)->Unit(benchmark::kMillisecond);

void FullBoardFirstFrame(benchmark::State& state) {
    const Engine engine;
    BuildBoard();
    for (auto _ : state) {
        DrawList list;
        DrawFrame(list);
    }
}
BENCHMARK(FullBoardFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
