#pragma once

#include <queue>
#include <unordered_set>

#include "game/core/Prelude.h"

namespace game::devtools {

/// Puts one point into a queue and into a set twice, for a look in the debugger: only the set folds them.
class DuplicateTest : public Component {
protected:
    void Start() override {
        constexpr Vec3 kPoint{1.04f, -1.2f, 0};
        for (int i = 0; i < 2; ++i) {
            _queue.push(kPoint);
            _set.insert(kPoint);
        }
    }

private:
    struct Hash {
        size_t operator()(Vec3 point) const { return std::hash<float>()(point.x + point.y + point.z); }
    };

    std::queue<Vec3> _queue;
    std::unordered_set<Vec3, Hash> _set;
};

}  // namespace game::devtools
