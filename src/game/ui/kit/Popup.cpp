/*
 * Assembles a popup from back to front: the canvas, the dim, the window, then the ribbon and the
 * close button on the window. AnimatePopup gives the container an open and a close state whose
 * events pass through an AnimationEvent on the same node. The BaseUI overload builds the same
 * frame and then hands its container and animator to the popup.
 */
#include "game/ui/kit/Popup.h"

#include "game/core/UIConst.h"
#include "game/ui/BaseUI.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/PopupStacker.h"

namespace game::kit {
namespace {

constexpr float kWidestRibbon = 720;
/// Keeps the ribbon clear of the close button.
constexpr float kRibbonMargin = 96;

Action Send(AnimationEvent& relay, eUiAnimationEvent event) {
    // Holds the relay through a Ref, because the clip calls this long after the builder has
    // returned.
    return [relay = Ref<AnimationEvent>(relay), event] { relay->OnEvent(event); };
}

}  // namespace

void MakePopupCanvas(Node& node, int order) {
    AddScreenCanvas(node, order);
    node.Add<PopupStacker>(order);
}

Animator& AnimatePopup(Node& container, Node& window) {
    auto& group = container.GetOrAdd<CanvasGroup>();
    auto& relay = container.Add<AnimationEvent>();
    auto& animator = container.Add<Animator>();
    // The fade is over at 0.14 seconds, while the window springs until 0.28; the completion event
    // waits for the full length.
    AnimationClip& open =
        animator.AddState(kPopupOpenState, kPopupOpenSeconds)
            .Animate(group, &CanvasGroup::SetAlpha, {{0, 0}, {kPopupOpenSeconds / 2, 1, Ease::OutQuad}})
            .Event(0, Send(relay, eUiAnimationEvent::Enable_Start))
            .Event(kPopupOpenSeconds, Send(relay, eUiAnimationEvent::Enable_Complete));
    AnimationClip& close = animator.AddState(UIConst::Anim_Close, kPopupCloseSeconds)
                               .Animate(group, &CanvasGroup::SetAlpha, {{0, 1}, {kPopupCloseSeconds, 0, Ease::InQuad}})
                               .Event(0, Send(relay, eUiAnimationEvent::Disable_Start))
                               .Event(kPopupCloseSeconds, Send(relay, eUiAnimationEvent::Disable_Complete));
    // Scaling a window as wide as the screen would uncover its edges, so both scale tracks are
    // left out.
    if (window.Size().x >= kScreenWidth) return animator;

    open.Scale(window, {{0, 0.8f}, {kPopupOpenSeconds, 1, Ease::OutBack}});
    // The window rests at full size while hidden, because its contents are measured before it opens again.
    close.Scale(window, {{0, 1}, {kPopupCloseSeconds * 0.99f, 0.88f, Ease::InQuad}, {kPopupCloseSeconds, 1}});
    return animator;
}

PopupFrame Popup(Node& root, const PopupOptions& options) {
    MakePopupCanvas(root, options.order);
    Button& dim = TouchArea(root, "Dim");
    dim.GetComponent<Image>()->SetColor(kDim);

    const Box box{0, options.y, options.size.x, options.size.y};
    // The title, close button and animator stay empty unless the options ask for them, so check
    // them before use.
    PopupFrame frame{options.panel ? Panel(root, "Window", box) : Group(root, "Window", box), dim, {}, {}, {}};
    if (options.ribbon) {
        // A window 880 wide gets a ribbon of 688; from 912 up the ribbon stays at 720.
        const float width = std::min(kWidestRibbon, options.size.x - 2 * kRibbonMargin);
        frame.title = Ribbon(frame.window, "Title", options.titleKey, {0, -14, width, 140, Anchor::Top}, options.tone);
    }
    if (options.closeButton) frame.close = CloseButton(frame.window);
    if (options.animated) {
        frame.animator = AnimatePopup(root, frame.window);
    } else {
        // The dim and the window are siblings, so the fade does not touch the window, which only
        // springs.
        FadeIn(dim.GetNode());
        SpringIn(frame.window);
    }
    return frame;
}

PopupFrame Popup(BaseUI& popup, const PopupOptions& options) {
    PopupFrame frame = Popup(popup.GetNode(), options);
    popup._uiContainer = popup.GetNode();
    // Empty when the options turn the animation off.
    popup._uiActiveAnimator = frame.animator;
    return frame;
}

}  // namespace game::kit
