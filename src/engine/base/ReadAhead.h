#pragma once

#include <algorithm>
#include <cstddef>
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
        last_.swap(lines_);
        lines_.clear();
        next_ = 0;
        AskAhead(kLead);
    }
    /// Each line noted asks for one more of the last walk's.
    void Note(const void* object, size_t size) {
        const auto* bytes = static_cast<const char*>(object);
        size_t noted = 0;
        for (size_t offset = 0; offset < size && lines_.size() < kMostLines; offset += kCacheLine, ++noted) {
            lines_.push_back(bytes + offset);
        }
        AskAhead(noted);
    }
    template <class T>
    void Note(const T& object) {
        Note(&object, sizeof(T));
    }

private:
    void AskAhead(size_t count) {
        for (const size_t end = std::min(next_ + count, last_.size()); next_ < end; ++next_) {
            __builtin_prefetch(last_[next_]);
        }
    }

    /// What this walk read, and what the last one did.
    std::vector<const char*> lines_, last_;
    /// The first line of the last walk not yet asked for.
    size_t next_ = 0;
};

}  // namespace engine
