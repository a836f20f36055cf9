#include "game/ui/kit/PopupStacker.h"

#include "engine/ui/Canvas.h"

namespace game::kit {
namespace {

struct ShownPopups {
    /// Oldest first.
    std::vector<Ref<PopupStacker>> stack;
};

/// Leaves a popup room for canvases of its own just above it.
constexpr int kOrderStep = 4;
constexpr int kHighestRise = 96;

}  // namespace

void PopupStacker::Raise() {
    auto& stack = Engine::System<ShownPopups>().stack;
    std::erase_if(stack, [this](const Ref<PopupStacker>& other) {
        return !other || other.Get() == this || !other->IsActiveAndEnabled();
    });
    stack.emplace_back(this);

    int rise = 0;
    for (const auto& popup : stack) {
        if (popup->baseOrder_ != baseOrder_) continue;
        popup->GetComponent<Canvas>()->SetSortingOrder(baseOrder_ + rise);
        rise = std::min(rise + kOrderStep, kHighestRise);
    }
}

}  // namespace game::kit
