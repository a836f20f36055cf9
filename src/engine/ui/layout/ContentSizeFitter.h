#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace engine {

enum class Fit { Width, Height, Both };

/// Gives its node the preferred size of its text, image or layout group; the node grows around its pivot.
class ContentSizeFitter final : public LayoutController {
public:
    explicit ContentSizeFitter(Fit fit = Fit::Both) : fit_(fit) {}

    bool Fits(Axis axis) const { return fit_ == Fit::Both || (fit_ == Fit::Width) == (axis == kAxisX); }
    void Arrange(Axis axis) override;

private:
    Fit fit_;
};

}  // namespace engine
