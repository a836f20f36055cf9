#pragma once

#include "engine/ui/Ui.h"
#include "tests/support/EngineTest.h"

/// A bare engine with one screen canvas, and a pointer that takes the same road as a mouse.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() { engine::AddScreenCanvas(canvas_, 0); }

    /// A solid image whose centre lies at `center` on the screen.
    static engine::Node& AddBox(engine::Node& parent, std::string name, engine::Vec2 center, engine::Vec2 size) {
        engine::Node& node = parent.AddChild(std::move(name)).SetSize(size).SetPosition({center, 0});
        node.Add<engine::Image>();
        return node;
    }

    void Press(engine::Vec2 position) {
        engine::Input::FeedPointerDown(position);
        RunFrame();
    }
    void MoveTo(engine::Vec2 position, int frames = 1) {
        const engine::Vec2 from = engine::Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            engine::Input::FeedPointerMove(engine::Lerp(from, position, static_cast<float>(frame) / frames));
            RunFrame();
        }
    }
    void Release() {
        engine::Input::FeedPointerUp(engine::Input::PointerPosition());
        RunFrame();
    }
    void Tap(engine::Vec2 position) {
        Press(position);
        Release();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Press(from);
        MoveTo(to, frames);
        Release();
    }

    engine::Node& canvas_ = engine::Node::Create("Canvas");
};
