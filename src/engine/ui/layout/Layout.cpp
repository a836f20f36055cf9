/*
 * Collects nodes whose layout inputs changed and rebuilds the outermost line of groups around each
 * one. Marking a node only queues it; the work happens in Settle, which runs in the frame's Layout
 * phase or when called directly. A rebuild finishes the whole width pass before the height pass,
 * because a height may depend on the width. Marks made outside the root being rebuilt wait for the
 * next round.
 */
#include "engine/ui/layout/Layout.h"

#include <unordered_set>

#include "engine/scene/Engine.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

/// Layouts that keep resizing each other get this many rounds in a frame.
constexpr int kMaxRounds = 8;

template <class T>
Ref<T> Enabled(const Node& node) {
    // A disabled component counts as absent, so a group that is switched off also breaks the line
    // of groups.
    const Ref<T> component = node.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// The outermost of the unbroken line of layout groups that holds the node.
Node& LayoutRoot(Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent && Enabled<LayoutGroup>(*parent) ? LayoutRoot(*parent) : node;
}

/// Sizes come from the inside out and places from the outside in.
void Arrange(Node& node, Axis axis) {
    // The fitter goes first, because the group reads its node's size when it places the children.
    // A node without an enabled group ends the descent.
    if (const auto fitter = Enabled<ContentSizeFitter>(node)) fitter->Arrange(axis);
    const auto group = Enabled<LayoutGroup>(node);
    if (!group) return;
    group->Arrange(axis);
    for (const auto& child : node.ChildList()) Arrange(*child, axis);
}

class LayoutQueue {
public:
    LayoutQueue() {
        Engine::Current().On(FramePhase::Layout, [this] { Settle(); });
    }

    void Add(Node& node) {
        // Catches only repeats in a row, which is cheap; other duplicates fall out in Settle,
        // where roots are compared.
        if (!dirty_.empty() && dirty_.back().Get() == &node) return;
        // What a rebuild does to its own nodes is no news to it.
        if (rebuilding_ && &LayoutRoot(node) == rebuilding_.Get()) return;
        dirty_.emplace_back(node);
    }

    void Settle() {
        // A call from inside a rebuild returns at once. What is left after the last round stays
        // queued for the next call.
        for (int round = 0; round < kMaxRounds && !dirty_.empty() && !rebuilding_; ++round) {
            std::unordered_set<const Node*> done;
            // The queue is taken out first, so marks made by a rebuild go into a new list and not
            // into the one being walked.
            for (const Ref<Node>& node : std::exchange(dirty_, {})) {
                if (node && done.insert(&LayoutRoot(*node)).second) Rebuild(LayoutRoot(*node));
            }
        }
    }

private:
    void Rebuild(Node& root) {
        // Clears the marker even when Arrange throws; left set, it would make each later Settle do
        // nothing.
        struct Finish {
            Ref<Node>& current;
            ~Finish() { current = nullptr; }
        } finish{rebuilding_ = root};
        Arrange(root, kAxisX);
        Arrange(root, kAxisY);
    }

    std::vector<Ref<Node>> dirty_;
    Ref<Node> rebuilding_;
};

}  // namespace

void Layout::ForceRebuild(Node& node) {
    MarkDirty(node);
    Settle();
}

void Layout::Settle() {
    Engine::System<LayoutQueue>().Settle();
}

void Layout::MarkDirty(Node& node) {
    Engine::System<LayoutQueue>().Add(node);
}

LayoutSize Layout::Measure(const Node& node, Axis axis) {
    std::optional<LayoutSize> largest;
    for (const auto& component : node.ComponentList()) {
        const auto* source = component->IsEnabled() ? dynamic_cast<const ILayoutSource*>(component.get()) : nullptr;
        const std::optional<LayoutSize> size = source ? source->Measure(axis) : std::nullopt;
        if (!size) continue;
        // Each field is maximised by itself: one source with minimum 30 and another preferring 100
        // give 30 and 100.
        const LayoutSize known = largest.value_or(LayoutSize());
        largest = {std::max(known.min, size->min), std::max(known.preferred, size->preferred),
                   std::max(known.flexible, size->flexible)};
    }
    const LayoutSize size = largest.value_or(LayoutSize{.preferred = node.Size()[axis]});
    const auto element = Enabled<LayoutElement>(node);
    return element ? element->Override(size, axis) : size;
}

}  // namespace engine
