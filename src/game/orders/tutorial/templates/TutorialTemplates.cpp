/*
 * Builds the node trees of two tutorial screens in code and hands their parts to the components
 * that run them. The step overlay is registered as a template under a name, with its builder
 * passed along. The cooking story is built directly below the popup canvas and left inactive. Its
 * timeline reveals the lessons one by one and then reports its end through an event relay.
 */
#include "game/orders/tutorial/templates/TutorialTemplates.h"

#include "game/orders/tutorial/CookerTutorialPopup.h"
#include "game/orders/tutorial/TutorialManage.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/UIManager.h"
#include "game/ui/kit/Kit.h"

namespace game {
namespace {

constexpr float kHoleRadius = 32;
// Shared by the guide's group and the bubble in it, so both keep the same height.
constexpr float kBubbleHeight = 190;

struct GuideParts {
    Ref<Text> text;
    Ref<Image> portrait;
    Ref<Button> skip;
};

/// The guide and his speech bubble, centred `y` above the lower edge of the screen.
GuideParts AddGuide(UI_State_Group& bubbles, eStateList state, const std::string& name, float y) {
    // `y` is measured from the lower edge to the centre: at 190 the group reaches from 95 to 285.
    Node& guide = kit::Group(bubbles.GetNode(), name, {0, y, kScreenWidth, kBubbleHeight, Anchor::Bottom});
    Node& bubble = kit::SpringIn(kit::Picture(guide, "Bubble", "kit_bubble", {116, 0, 790, kBubbleHeight}).GetNode());
    kit::Picture(bubble, "Tail", "kit_bubble_tail", {0, -10, 64, 48, Anchor::Left}).GetNode().SetLocalRotation(-90);
    GuideParts parts;
    // Left empty here, because the text depends on the step being shown.
    parts.text = kit::PlainLabel(bubble, "Text", "", kit::Fill(40, 16, 32, 20), kit::kBody.Sized(40));
    parts.portrait = kit::Icon(guide, "Portrait", "guide_smile", {-412, 10, 236, 236});
    kit::Bob(parts.portrait->GetNode(), 6, 2.4f);
    parts.skip =
        kit::TextButton(guide, "Skip", "tutorial_skip", {-140, -50, 220, 100, Anchor::BottomRight}, kit::Tone::Cream);
    // Ties the guide to one state of the group. As each guide gets a state of its own, no two are
    // visible together.
    bubbles.ShowOnlyIn(guide, {state});
    return parts;
}

void AddGuides(TutorialManage& overlay) {
    using enum eStateList;
    auto& bubbles = kit::Group(overlay.GetNode(), "Bubbles").Add<UI_State_Group>();
    overlay._tutorialBubbleGroup = bubbles;
    // The order of text, portrait and skip button has to match the `std::tie` calls below.
    const auto fields = [](const GuideParts& parts) { return std::tuple(parts.text, parts.portrait, parts.skip); };
    std::tie(overlay._topText, overlay._topPortrait, overlay._topSkipButton) =
        fields(AddGuide(bubbles, Index_0, "Top", 1670));
    std::tie(overlay._topMiddleText, overlay._topMiddlePortrait, overlay._topMiddleSkipButton) =
        fields(AddGuide(bubbles, Index_1, "TopMiddle", 1230));
    std::tie(overlay._middleText, overlay._middlePortrait, overlay._middleSkipButton) =
        fields(AddGuide(bubbles, Index_2, "Middle", 620));
    std::tie(overlay._bottomText, overlay._bottomPortrait, overlay._bottomSkipButton) =
        fields(AddGuide(bubbles, Index_3, "Bottom", 190));
    // The portraits start out with the smile; both sprites are kept so that the overlay can switch
    // between them.
    overlay._smilePortrait = Sprite::Named("guide_smile");
    overlay._normalPortrait = Sprite::Named("guide_normal");
}

// Starts at 0 by 0, so it opens nothing until the overlay gives it a size.
Node& AddHole(Node& container, const std::string& name) {
    Node& hole = kit::Group(container, name, kit::Sized(0, 0));
    hole.Add<CutOut>(kHoleRadius);
    return hole;
}

void BuildTutorialOverlay(Node& root) {
    auto& overlay = root.Add<TutorialManage>();
    AddScreenCanvas(root, kit::Order::Tutorial);
    overlay.m_pCanvasGroup = root.Add<CanvasGroup>();

    // The filter, both holes and the dim share this container. The bubbles, the continue area and
    // the hand are added to the root, outside the filter.
    Node& container = kit::Group(root, "DimMask");
    overlay._dimMaskContainer = container.Add<CutOutFilter>();
    overlay._unmask = AddHole(container, "Hole");
    overlay._secondUnmask = AddHole(container, "SecondHole");
    overlay._dim = kit::TouchArea(container, "Dim").GetComponent<Image>();

    AddGuides(overlay);
    overlay._tutorialButton = kit::TouchArea(root, "Continue");
    Node& invitation = kit::Group(overlay._tutorialButton->GetNode(), "Invitation", kit::Sized(0, 0));
    kit::Pulse(
        kit::Label(invitation, "Label", "tutorial_continue", {0, -135, 700, 56}, kit::kOutlined.Sized(36)).GetNode(),
        0.05f);

    overlay._tutorialHand = kit::Hand(root, "Hand");
    // Takes the first child of the hand as its picture, so `kit::Hand` must keep it in that place.
    // Hiding only this child leaves the animator's own node active.
    overlay._handImg = overlay._tutorialHand->GetNode().Child(0);
}

/// One line of the picture story: two pictures with an arrow between them, and what they mean.
Node& AddLesson(Node& window, int number, const std::string& from, const std::string& to) {
    // `number` counts from 1, giving -230, -500 and -770. Steps of 270 with cards 250 high leave
    // gaps of 20. The same number picks the text key.
    const float y = -230 - 270.0f * static_cast<float>(number - 1);
    Node& card = kit::Card(window, fmt::format("Lesson{}", number), {0, y, 820, 250, Anchor::Top});
    kit::Icon(card, "From", from, {-320, 6, 140, 140});
    kit::Pulse(kit::Icon(card, "Arrow", "icon_arrow_right", {-212, 6, 60, 60}).GetNode(), 0.15f);
    kit::Icon(card, "To", to, {-104, 6, 140, 140});
    kit::Label(card, "Text", fmt::format("tutorial_cooker_lesson_{}", number), {186, 6, 400, 200},
               kit::kBody.Sized(36).Aligned(Anchor::Left));
    return card;
}

}  // namespace

void RegisterTutorialTemplates() {
    kit::Register("Tutorial_Popup", BuildTutorialOverlay);
}

void AddCookerTutorialPopup(UIManager& manager) {
    // The 3 is the number of lessons in the loop below and has to change with it. The story lasts
    // 3 * 0.6 + 0.3 = 2.1 seconds.
    constexpr float kLessonSeconds = 0.6f, kSpringSeconds = 0.3f, kStorySeconds = 3 * kLessonSeconds + kSpringSeconds;
    Node& root = manager._popupCanvas->AddChild("CookerTutorialPopup");
    auto& popup = root.Add<CookerTutorialPopup>();
    manager._cookerTutorialPopup = popup;
    const kit::PopupFrame frame = kit::Popup(root, {.titleKey = "tutorial_cooker_title",
                                                    .size = {920, 950},
                                                    .y = 60,
                                                    .order = kit::Order::ItemInfo,
                                                    .closeButton = false,
                                                    .animated = false});
    Node& invitation =
        kit::Label(root, "Invitation", "tutorial_continue", {0, -490, 700, 60}, kit::kOutlined).GetNode();
    popup._bgButton = kit::TouchArea(root, "Continue");
    popup._animationEvent = root.Add<AnimationEvent>();

    // The invitation is hidden at the start and appears at 2.1 seconds, together with the end
    // event. The relay is captured by value because the callback runs after this function has
    // returned.
    AnimationClip& story = root.Add<Animator>().AddState("Story", kStorySeconds);
    story.Switch(invitation, 0, false)
        .Switch(invitation, kStorySeconds, true)
        .Event(kStorySeconds,
               [relay = popup._animationEvent] { relay->OnCustomEvent(CookerTutorialPopup::kEndEvent); });
    kit::Pulse(invitation, 0.05f);
    int number = 0;
    for (const auto& [from, to] : {std::pair{"item_strawberry", "item_blender"},
                                   {"item_blender", "icon_clock"},
                                   {"item_blender", "item_strawberry_juice"}}) {
        // Uses `number` before it is raised, so the lessons start at 0.3, 0.9 and 1.5 seconds.
        // Each stays at scale 0 until then and takes 0.3 seconds to grow, so the last is done at
        // 1.8, shortly before the story ends.
        const float start = kSpringSeconds + kLessonSeconds * static_cast<float>(number);
        story.Scale(AddLesson(frame.window, ++number, from, to),
                    {{0, 0}, {start, 0}, {start + kSpringSeconds, 1, Ease::OutBack}});
    }
    // Stays hidden until something activates it.
    root.SetActive(false);
}

}  // namespace game
