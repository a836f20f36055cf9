#pragma once

#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// Gives a group of texts one font size: the one at which the widest of them fits its box.
class TextAutoSizeController : public Component {
public:
    /// Runs at creation; call it again when the texts have changed.
    void SetTextSize();
    /// Replaces the group.
    void AddTextObject(std::vector<Ref<Text>> texts) { TextObjects = std::move(texts); }

    std::vector<Ref<Text>> TextObjects;

protected:
    void Awake() override { SetTextSize(); }

private:
    /// The size that a text had before it was first shrunk, so that shorter texts can grow back.
    float FullSize(const Ref<Text>& text);

    std::vector<std::pair<Ref<Text>, float>> m_FullSizes;
};

}  // namespace game
