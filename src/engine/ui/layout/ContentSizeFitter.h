#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace engine {

enum class Fit { Width, Height, Both };

/// Gives its node the preferred size of its text, image or layout group; the node grows around its pivot.
class ContentSizeFitter final : public LayoutController {
public:
    explicit ContentSizeFitter(Fit fit = Fit::Both) : fits_{fit != Fit::Height, fit != Fit::Width} {}

    bool Fits(Axis axis) const { return fits_.at(axis); }
    void SetFits(Axis axis, bool fits) {
        fits_.at(axis) = fits;
        Layout::MarkDirty(GetNode());
    }
    void Arrange(Axis axis) override;

private:
    std::array<bool, 2> fits_;
};

}  // namespace engine
