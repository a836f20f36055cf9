#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Remembers the objects that one walk through a scattered structure read, so that the next walk can ask the memory
/// for each of them a little before it gets there instead of waiting for each in turn. Such walks mostly wait for
/// memory, and from one frame to the next they mostly read the same objects in the same order. An object noted may be
/// gone by the next walk: prefetching an address never reads it.
class ReadAhead {
public:
    static constexpr size_t kCacheLine = 64;
    /// A megabyte, more than the largest screen's walk reads.
    static constexpr size_t kMostLines = 16384;
    /// How many lines of the last walk are asked for ahead of this one: enough to keep the memory busy, and few enough
    /// that they are still in the cache when the walk gets there.
    static constexpr size_t kLead = 256;

    /// Starts noting afresh, and asks for the first lines that the last walk read.
    void Start() {
        last_.swap(noted_);
        noted_.clear();
        lineCount_ = 0;
        next_ = {};
        AskAhead(kLead);
    }
    /// Each line noted asks for one more of the last walk's.
    void Note(const void* object, size_t size) {
        if (size == 0 || lineCount_ >= kMostLines) return;
        const auto first = reinterpret_cast<uintptr_t>(object) / kCacheLine;
        const auto last = (reinterpret_cast<uintptr_t>(object) + size - 1) / kCacheLine;
        const auto lines = static_cast<uint32_t>(std::min<size_t>(last - first + 1, kMostLines - lineCount_));
        noted_.push_back({first, lines});
        lineCount_ += lines;
        AskAhead(lines);
    }
    template <class T>
    void Note(const T& object) {
        Note(&object, sizeof(T));
    }

private:
    /// Lines in a row, by their number in the address space.
    struct Lines {
        uintptr_t first = 0;
        uint32_t count = 0;
    };
    struct Position {
        size_t span = 0;
        uint32_t line = 0;
    };

    void AskAhead(size_t count) {
        for (; count > 0 && next_.span < last_.size(); next_ = {next_.span + 1, 0}) {
            const Lines& lines = last_[next_.span];
            for (; count > 0 && next_.line < lines.count; ++next_.line, --count) {
                __builtin_prefetch(reinterpret_cast<const char*>((lines.first + next_.line) * kCacheLine));
            }
            if (next_.line < lines.count) return;
        }
    }

    /// What this walk read, and what the last one did.
    std::vector<Lines> noted_, last_;
    size_t lineCount_ = 0;
    /// The first line of the last walk not yet asked for.
    Position next_;
};

}  // namespace engine
