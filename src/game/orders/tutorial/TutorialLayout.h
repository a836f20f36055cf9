#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Prelude.h"

namespace game {

/// What the tutorial overlay shows for one step at one moment. Positions are in the world of the canvas.
struct TutorialLayout {
    /// A clear dim cannot be seen, but like a dark one it lets touches through its holes only.
    enum class Dim { None, Clear, Dark };
    enum class Place { Top, TopMiddle, Middle, Bottom };

    struct Speech {
        Place place = Place::TopMiddle;
        std::string textKey;
        bool isNormalPortrait = false;

        bool operator==(const Speech&) const = default;
    };

    struct Hand {
        Vec2 at{};
        /// With a value the hand shows a drag, otherwise a tap.
        std::optional<Vec2> dragTo = {};
        Vec2 scale{1, 1};
        float rotation = 0;

        bool operator==(const Hand&) const = default;
    };

    Dim dim = Dim::None;
    std::optional<Speech> speech = {};
    /// Two at most.
    std::vector<Rect> holes = {};
    std::optional<Hand> hand = {};
    /// A tap anywhere completes the step.
    bool hasContinue = false;

    bool operator==(const TutorialLayout&) const = default;
};

}  // namespace game
