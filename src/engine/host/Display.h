#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Object.h"
#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Where the current engine's frames are shown and its input comes from: a window, or an unseen surface for pictures.
/// The logical screen is letterboxed into it at the display's full density. It must not outlive the engine.
class Display : public Object {
public:
    struct Options {
        std::string title;
        /// The name of the window's picture on the desktop, if it has one.
        std::string icon;
        /// Empty: a portrait window that fits the desktop.
        std::optional<glm::ivec2> size;
        /// Needs no display server.
        bool offscreen = false;
    };

    /// Throws, with a line fit for the player, when there is nothing to draw on.
    explicit Display(const Options& options);
    ~Display() override;
    /// The one made last; empty when the game runs without any.
    static Ref<Display> Current() { return current_; }
    /// Shows `text` in a window of its own and returns when the player has closed it, for a player who may have
    /// started the game where standard error goes unseen. Without a display that someone looks at, does nothing; when
    /// the window cannot open, says why on standard error.
    static void ShowError(const std::string& title, const std::string& text);

    /// Hands the mouse, the keys, the focus and a request to close to the engine.
    void PollEvents();
    /// Draws the world and the canvases, unless the window is minimised.
    void Present();
    /// The two halves of Present: building the frame's batches, and handing them to the graphics driver.
    const DrawList& Compose();
    void Show();
    Bitmap Capture();
    /// Of the last frame drawn.
    int DrawCalls() const;

private:
    class Device;
    static inline Ref<Display> current_;
    std::unique_ptr<Device> device_;
};

}  // namespace engine
