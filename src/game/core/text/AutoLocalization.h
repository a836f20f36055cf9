#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace game {

/// Fills the text on its object from a localisation key, once, at its first frame.
class AutoLocalization : public Component {
public:
    explicit AutoLocalization(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;

protected:
    void Start() override;
};

}  // namespace game
