#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Remembers the objects that one walk through a scattered structure read, so that the next walk can ask the memory
/// for all of them at once instead of waiting for each in turn. Such walks mostly wait for memory, and the objects
/// seldom change from one frame to the next. An object noted may be gone by the next walk: prefetching an address
/// never reads it.
class ReadAhead {
public:
    static constexpr size_t kCacheLine = 64;
    /// Half a megabyte: a walk through a screen that has just opened reads far more, and asking for all of it would
    /// only push out what the next frame needs.
    static constexpr size_t kMostLines = 8192;

    /// Asks for everything the last walk noted, and starts noting afresh.
    void Start() {
        for (const char* line : lines_) __builtin_prefetch(line);
        lines_.clear();
    }
    void Note(const void* object, size_t size) {
        const auto* bytes = static_cast<const char*>(object);
        for (size_t offset = 0; offset < size && lines_.size() < kMostLines; offset += kCacheLine) {
            lines_.push_back(bytes + offset);
        }
    }
    template <class T>
    void Note(const T& object) {
        Note(&object, sizeof(T));
    }

private:
    std::vector<const char*> lines_;
};

}  // namespace engine
