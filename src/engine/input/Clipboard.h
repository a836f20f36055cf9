#pragma once

#include <string>

namespace engine {

/// The system's clipboard. Without a window the text stays inside the engine.
class Clipboard {
public:
    static void SetText(std::string text);
    /// What the game last put there.
    static const std::string& LastText();

private:
    std::string text_;
};

}  // namespace engine
