#pragma once

#include "engine/scene/Engine.h"

namespace engine {

/// The logical screen. The window shows all of it, letterboxed, whatever its own size.
class Screen {
public:
    static constexpr float Width() { return kScreenWidth; }
    static constexpr float Height() { return kScreenHeight; }
    static constexpr Vec2 Size() { return {kScreenWidth, kScreenHeight}; }
    static constexpr Rect Bounds() { return {0, 0, kScreenWidth, kScreenHeight}; }
    /// The part that no notch covers: all of it, unless the host says otherwise.
    static Rect SafeArea() { return Engine::System<Screen>().safeArea_; }
    static void SetSafeArea(const Rect& area) { Engine::System<Screen>().safeArea_ = area; }

private:
    Rect safeArea_ = Bounds();
};

}  // namespace engine
