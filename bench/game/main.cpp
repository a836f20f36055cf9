// Takes the figures of docs/performance.md. bench/run.sh starts it once for each stage, so that no stage finds
// anything that another left in memory.
#include <fmt/format.h>

#include <thread>

#include "bench/game/LateGame.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/host/MainLoop.h"
#include "game/boot/Heap.h"
#include "game/core/SoundManager.h"
#include "game/player/InfoManager.h"
#include "game/ui/CommonUIHelper.h"
#include "game/ui/DataStack_InGame.h"
#include "tests/play/EnterGame.h"
#include "tests/play/autoplay/Autoplayer.h"

namespace bench {
namespace {

using namespace game;
namespace fs = std::filesystem;

// Each goal is in the unit of the row that uses it: milliseconds, megabytes, a number of draw
// calls, or for the whole frame a ratio.
constexpr double kUsualFrameGoal = 2, kWorstFrameGoal = 8, kWholeFrameGoal = 1.2, kDrawCallGoal = 40;
constexpr double kFirstFrameGoal = 400, kStartUpGoal = 1500, kMemoryGoal = 120, kGrowthGoal = 5;
constexpr int kRuns = 3;

// Two blanks and 58 columns make the 60 of Row, so the figures of both line up.
void Note(std::string_view measure, double figure, std::string_view unit) {
    fmt::print("  {:<58}{:9.2f} {}\n", measure, figure, unit);
}

// A figure equal to its goal meets it. A missed goal is only printed and does not change the exit
// code.
void Row(std::string_view measure, double figure, std::string_view unit, double goal) {
    fmt::print("{:<60}{:9.2f} {:<6} goal {:<5} {}\n", measure, figure, unit, goal, figure <= goal ? "met" : "MISSED");
}

using Figure = std::function<double(const Frame&)>;

double WorkCpu(const Frame& frame) {
    return frame.Work().thread;
}

// Takes a value that really occurred, rounding the index down: among 101 frames the 99th
// percentile is index 99, the second largest, and 100 gives the largest. There must be at least
// one frame, as the size less one is unsigned.
double Percentile(const Frames& frames, double percent, const Figure& figure) {
    std::vector<double> values;
    std::ranges::transform(frames, std::back_inserter(values), figure);
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(static_cast<double>(values.size() - 1) * percent / 100));
}

double Worst(const Frames& frames, const Figure& figure) {
    return Percentile(frames, 100, figure);
}

// Starts every session from the same save, whatever the last one wrote. The path is the same each
// time, so the session before must be gone by then. Without the recursive option, only files
// directly in the folder are copied, not those in subfolders.
fs::path CopyOfSave(const fs::path& folder) {
    fs::remove_all(folder / "copy");
    fs::copy(folder / "save", folder / "copy");
    return folder / "copy";
}

/// Every run plays the same frames, so what makes a frame slower in one of them is the machine and not the game.
Frames QuickestOfRuns(const fs::path& folder, bool onBoard, const std::function<void(Session&)>& steps) {
    Frames quickest;
    for (int run = 0; run < kRuns; ++run) {
        // Only one frame in 30 is shown, but the batches are built for all, so each frame's work
        // is complete.
        Session session(CopyOfSave(folder), {.showEvery = 30});
        EnterView(session.Play(), onBoard);
        const Frames frames = session.Record([&] { steps(session); });
        if (run == 0) quickest = frames;
        // Frames are compared by their place in the run, which means nothing unless all runs have
        // equally many.
        if (frames.size() != quickest.size()) throw std::runtime_error("the runs differ");
        // Keeps the whole frame of the run with the least CPU time: of 3.0, 2.1 and 2.6 ms, the
        // second run's frame stays with all its clocks and draw calls. Figures by the wall clock
        // therefore come from that run too, and need not be the lowest.
        std::ranges::transform(quickest, frames, quickest.begin(),
                               [](const Frame& a, const Frame& b) { return WorkCpu(a) < WorkCpu(b) ? a : b; });
    }
    return quickest;
}

void MeasurePlay(const fs::path& folder) {
    const Frames frames = QuickestOfRuns(folder, true, [](Session& session) { ServeOrders(session.Play(), 2); });
    Row("A frame's work in play, 99th percentile", Percentile(frames, 99, WorkCpu), "ms", kUsualFrameGoal);
    Note(fmt::format("median of these {} frames", frames.size()), Percentile(frames, 50, WorkCpu), "ms");
    Note("99th percentile of logic, layout and saving alone",
         Percentile(frames, 99, [](const Frame& frame) { return frame.logic.thread; }), "ms");
    Note("99th percentile by the wall clock",
         Percentile(frames, 99, [](const Frame& frame) { return frame.Work().wall; }), "ms");
    Row("The worst frame of their generator taps, merges and claims", Worst(frames, WorkCpu), "ms", kWorstFrameGoal);
    // A pointer to a member serves as a Figure: std::function reads the field and turns the int
    // into a double.
    Row("Draw calls for the board view, most", Worst(frames, &Frame::drawCalls), "", kDrawCallGoal);
}

void MeasureWorld(const fs::path& folder) {
    const Frames frames = QuickestOfRuns(folder, false, [](Session& session) { ZoomOut(session.Play()); });
    fmt::print("Zooming out of the world\n");
    Note("the worst frame's work", Worst(frames, WorkCpu), "ms");
    // The last frame recorded comes after the last notch of the wheel, so it shows the world at
    // its widest.
    Note("a frame's work all the way out", WorkCpu(frames.back()), "ms");
    Note("draw calls there", frames.back().drawCalls, "");
}

// An empty name measures all popups. Each gets sessions of its own, so none is opened after
// another in the same game.
void MeasurePopups(const fs::path& folder, std::string_view only) {
    double worst = 0;
    for (const Popup& popup : AllPopups()) {
        if (!only.empty() && popup.name != only) continue;
        const Frames frames = QuickestOfRuns(folder, popup.overBoard, [&](Session& session) {
            // Opening happens inside the first recorded frame; the wait then records the frames
            // that follow, where work put off by the popup would show.
            session.RunFrameWith(popup.open);
            session.Play().Wait(1);
        });
        // Picks the frame and not just its time, so that the logic share printed beside the total
        // belongs to the same frame.
        const Frame& slowest = *std::ranges::max_element(frames, {}, WorkCpu);
        Note(fmt::format("{} (of which logic {:.1f})", popup.name, slowest.logic.thread), WorkCpu(slowest), "ms");
        worst = std::max(worst, WorkCpu(slowest));
    }
    Row("The worst frame at the first opening of any popup", worst, "ms", kWorstFrameGoal);
}

void MeasureWholeFrame(const fs::path& folder) {
    constexpr int kFrames = 600;
    // Every frame must be shown here: showing and bare stay zero in a frame that is not, and would
    // pull the medians down.
    Session session(CopyOfSave(folder), {.showEvery = 1, .withBareLoop = true});
    EnterView(session.Play(), true);
    // Counted from the present frame, because entering the view has already used some.
    const int64_t end = Time::FrameCount() + kFrames;
    const Frames frames =
        session.Record([&] { Autoplayer(session.Play()).PlayUntil([&] { return Time::FrameCount() >= end; }); });
    // The clock is passed as a pointer to a member, so one lambda gives the median for the wall
    // clock and for the CPU time of all threads.
    const auto game = [&](double Times::* clock) {
        return Percentile(frames, 50, [=](const Frame& frame) { return frame.Whole().*clock; });
    };
    const auto bare = [&](double Times::* clock) {
        return Percentile(frames, 50, [=](const Frame& frame) { return frame.bare.*clock; });
    };
    // Divides one median by the other: 12 ms against 10 ms gives 1.2, which just meets the goal.
    // The game's side holds logic, batches and showing, the bare side only the Show call, without
    // Prepare.
    Row("A whole frame against the bare loop, median by the wall clock", game(&Times::wall) / bare(&Times::wall),
        "times", kWholeFrameGoal);
    Note("the game", game(&Times::wall), "ms");
    Note("the bare loop", bare(&Times::wall), "ms");
    Note("the game, CPU time of all threads", game(&Times::process), "ms");
    Note("the bare loop, CPU time of all threads", bare(&Times::process), "ms");
}

/// Every tune starts in turn; then the shortest plays through its seam in real time, as the mixer decodes it on its
/// own thread.
void MeasureMusic(const fs::path& folder) {
    constexpr const char* kTunes[] = {"BGM_World_1", "BGM_Cutscene", "BGM_Title", "BGM_Board"};
    const auto play = [](const char* tune) { SoundManager::Instance()->Play(tune, SoundType::BGM); };
    const Frames changes = QuickestOfRuns(folder, true, [&](Session& session) {
        for (const char* tune : kTunes) {
            // The tune starts within a timed frame, and the second after it is recorded too, so
            // work that follows the change is not missed.
            session.RunFrameWith([&] { play(tune); });
            session.Play().Wait(1);
        }
    });
    Row("The worst frame that changes the music", Worst(changes, WorkCpu), "ms", kWorstFrameGoal);

    Session session(CopyOfSave(folder), {.showEvery = 1});
    EnterView(session.Play(), true);
    session.RunFrameWith([&] { play("BGM_Title"); });
    constexpr double kPastTheSeam = 1;
    // The length of the tune and one second more, in frames, so that the recording runs past the
    // point where it starts again.
    const auto frames =
        static_cast<int>((Assets::LoadSound("bgm/BGM_Title.ogg")->Length() + kPastTheSeam) * Driver::kFramesPerSecond);
    const Frames looping = session.Record([&] {
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            // Each deadline is a fixed step after the one before, not after the end of the frame,
            // so a slow frame shortens the next sleep and the pace does not drift. When the
            // deadline has passed, the sleep returns at once. The step is in whole microseconds:
            // 60 frames a second would give 16666.
            next += std::chrono::microseconds(1'000'000 / Driver::kFramesPerSecond);
            session.Play().RunFrames();
            std::this_thread::sleep_until(next);
        }
    });
    fmt::print("The title's music through its seam, {} frames in real time\n", looping.size());
    Note("a frame's work, 99th percentile", Percentile(looping, 99, WorkCpu), "ms");
    Note("the worst frame's work", Worst(looping, WorkCpu), "ms");
}

/// The program's own loop, in real time.
void MeasureIdleWindow(const fs::path& folder) {
    constexpr double kSeconds = 4;
    Session session(CopyOfSave(folder), {});
    EnterView(session.Play(), true);
    // The end time is worked out once, when the handler is added, so the four seconds begin here.
    // It has to be in place before the main loop starts, since it is what asks that loop to stop.
    Engine::Current().On(FramePhase::End, [end = Time::Now() + kSeconds] {
        if (Time::Now() >= end) Engine::Current().Quit();
    });
    const Times used = Times::Of([&] { RunMainLoop(session.Window()); });
    fmt::print("An idle board in real time, share of one core\n");
    // 200 ms of CPU time in 4000 ms by the wall clock is 5 %. The figure for the whole process
    // adds up all threads and so can pass 100.
    Note("the game's thread", 100 * used.thread / used.wall, "%");
    Note("with the rasteriser's and the mixer's", 100 * used.process / used.wall, "%");
}

/// `launched` is the wall clock just before this process was.
void MeasureStart(const fs::path& folder, double launched) {
    // Opens the save itself and not a copy, as the time for copying would count towards the start.
    // Whatever this session saves lands in the folder that other stages copy from.
    Session session(folder / "save", {.showEvery = 1});
    session.Play().RunFrames();
    // The CPU clocks start from zero with the thread and the process, so they need no starting
    // value; the wall clock does, and `launched` must be in milliseconds of the same real-time
    // clock.
    const Times first = Times::Now();
    Row("Process start to the first frame, by the wall clock", first.wall - launched, "ms", kFirstFrameGoal);
    Note("CPU time of the game's thread", first.thread, "ms");

    // Frames go by unpaced, so the fixed waits cost only their drawing, which is left out as it is everywhere.
    const Frames frames = session.Record([&] { EnterGame(session.Play()); });
    Times total = Times::Now();
    // Takes the showing off all three clocks. The very first frame ran before the recording, so
    // its showing stays in the total.
    for (const Frame& frame : frames) total = total - frame.showing;
    Row("All start-up work, by the wall clock", total.wall - launched, "ms", kStartUpGoal);
    Note("CPU time of the game's thread", total.thread, "ms");
}

double TextureMemory(const DrawList& list) {
    // Four bytes a pixel: a page of 1024 by 1024 is 4 MB.
    constexpr double kMegabytesAPixel = 4.0 / (1 << 20);
    double pixels = 0;
    for (const auto& [number, page] : list.Atlas().Pages()) pixels += page.width * page.height;
    return pixels * kMegabytesAPixel;
}

/// Leaves out what the process held before the window opened, so that our libraries count against the game.
void PrintBareMemory() {
    // Has to be read before the list and the window exist, or their memory would be taken off as
    // well.
    const double before = ResidentMemory();
    DrawList list;
    list.Begin();
    list.Fill({0, 0, kScreenWidth, kScreenHeight}, Color::White());
    BareLoop loop(kWindowSize);
    loop.Prepare(list);
    // Shows a second's worth of frames before the second reading, so memory that is first taken
    // while drawing is counted.
    for (int frame = 0; frame < Driver::kFramesPerSecond; ++frame) loop.Show(list);
    // Prints the bare number and nothing else, in the form that the memory stage can parse as its
    // argument.
    fmt::print("{}\n", ResidentMemory() - before - TextureMemory(list));
}

void MeasureMemory(const fs::path& folder, double bare) {
    Session session(CopyOfSave(folder), {});
    Driver& play = session.Play();
    EnterView(play, true);
    ServeOrders(play, 1);
    // Read before the world and the popups are opened, so the later note is about the board alone.
    const double onBoard = ResidentMemory();
    EnterView(play, false);
    ZoomOut(play);
    // One session opens them all in turn, so whatever a popup leaves behind adds to the peak of
    // the next.
    for (const Popup& popup : AllPopups()) {
        EnterView(play, popup.overBoard);
        session.RunFrameWith(popup.open);
        play.Wait(1);
        CommonUIHelper::Instance()->OnDestroyServerLoadingPopup();
    }
    // The peak is the highest since the process began, not just since the last reading, so a rise
    // between two steps is caught as well.
    Row("Peak memory above the bare loop: board, world, every popup", PeakResidentMemory() - bare, "MB", kMemoryGoal);
    Note("after playing on the board", onBoard - bare, "MB");
    Note("the bare loop, without any texture", bare, "MB");
}

/// From an empty folder. The autoplayer would be through the game in an hour, so it plays a share of the waves each
/// hour and spends the rest going between the board and the world.
void MeasureGrowth(const fs::path& folder) {
    constexpr int kHours = 10, kWavesAnHour = 5;
    constexpr double kHour = 3600;
    fs::remove_all(folder / "long");
    // Shows one frame in every 20 seconds of play and builds no batches for the rest, which run
    // untimed and unrecorded.
    Session session(folder / "long", {.showEvery = 20 * Driver::kFramesPerSecond, .composesUnshown = false});
    // Textures come and go with the view, so single readings say little: each hour counts its most, read after every
    // change of view.
    std::vector<double> resident;
    for (int hour = 1; hour <= kHours; ++hour) {
        // Hours end at fixed times of the game's clock, the third at 10800 seconds, so an hour
        // that runs over shortens the next one. If the waves fill the whole hour, the loop below
        // is skipped and the reading just after them stands.
        const auto isOver = [&] { return Time::Now() >= hour * kHour; };
        Autoplayer(session.Play()).PlayToWave(hour * kWavesAnHour);
        double most = ResidentMemory();
        while (!isOver()) {
            // Goes to whichever view is not open now, so each round is a change of view.
            EnterView(session.Play(), !DataStack_InGame::Current()->IsIngame);
            session.Play().Wait(30);
            most = std::max(most, ResidentMemory());
        }
        resident.push_back(most);
        Note(fmt::format("hour {}, wave {}, textures at its end {:.1f} MB; its most", hour,
                         InfoManager::Instance()->Quest->GetCurrentQuestWaveIndex(),
                         TextureMemory(session.Window().Compose())),
             resident.back(), "MB");
    }
    // With ten hours this points at the sixth reading: hours 1 to 5 lie before it, hours 6 to 10
    // from it on. Highs of 79 and 82 MB would be a growth of 3; the figure is negative if memory
    // fell.
    const auto middle = resident.begin() + kHours / 2;
    Row("Growth: the most of hours 6 to 10 over that of hours 1 to 5",
        *std::max_element(middle, resident.end()) - *std::max_element(resident.begin(), middle), "MB", kGrowthGoal);
}

// Only three stages use the argument: start and memory need a number, and std::stod throws without
// one, while popups takes a name or nothing.
void RunStage(const std::string& stage, const fs::path& folder, const std::string& argument) {
    if (stage == "save") return MakeLateGameSave(folder / "save");
    if (stage == "start") return MeasureStart(folder, std::stod(argument));
    if (stage == "play") return MeasurePlay(folder);
    if (stage == "world") return MeasureWorld(folder);
    if (stage == "popups") return MeasurePopups(folder, argument);
    if (stage == "frame") return MeasureWholeFrame(folder);
    if (stage == "idle") return MeasureIdleWindow(folder);
    if (stage == "music") return MeasureMusic(folder);
    if (stage == "bare") return PrintBareMemory();
    if (stage == "memory") return MeasureMemory(folder, std::stod(argument));
    if (stage == "growth") return MeasureGrowth(folder);
    throw std::invalid_argument("there is no such stage");
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Comes before the stage makes anything, so that all of it runs on the heap as the game sets
    // it up.
    game::SetUpHeap();
    if (argc < 3) {
        fmt::print(stderr, "Usage: game_bench STAGE FOLDER [ARGUMENT]; see bench/run.sh\n");
        // Exit code 2 means a wrong call; a stage that throws gives 1, as do errors in the log.
        return 2;
    }
    try {
        bench::RunStage(argv[1], argv[2], argc > 3 ? argv[3] : "");
    } catch (const std::exception& error) {
        fmt::print(stderr, "game_bench {}: {}\n", argv[1], error.what());
        return 1;
    }
    // Figures from a game that went wrong are worth nothing.
    return engine::Log::Errors().empty() ? 0 : 1;
}
