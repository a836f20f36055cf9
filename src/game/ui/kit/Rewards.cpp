/*
 * Builds the nodes of the reward components and assigns the fields that those components work
 * with. Flights and bars are created switched off and wait to be shown. Each bar has a still root
 * that covers the screen and carries the component, the animator and the flights, while only the
 * bar below it slides. The slide reads the bar's position when it is added, so the bar must be in
 * place by then.
 */
#include "game/ui/kit/Rewards.h"

#include "game/ui/rewards/BezierAnimation.h"
#include "game/ui/rewards/BottomPart.h"
#include "game/ui/rewards/RewardAnimation.h"
#include "game/ui/rewards/SimpleRewardItemIcon.h"
#include "game/ui/rewards/TopPart.h"
#include "game/ui/templates/HudParts.h"

namespace game::kit {
namespace {

/// The flights stay on `root`, which keeps still, while `bar` slides in from `away` and back out.
Animator& AddSlide(Node& root, Node& bar, Vec2 away, const char* showState, const char* hideState) {
    constexpr float kInSeconds = 0.25f, kOutSeconds = 0.2f;
    // The visible position; both clips are built around it, the first ending and the second
    // starting there.
    const Vec2 rest = bar.AnchoredPosition();
    auto& animator = root.Add<Animator>();
    animator.AddState(showState, kInSeconds).Move(bar, {{0, rest + away}, {kInSeconds, rest, Ease::OutBack}});
    animator.AddState(hideState, kOutSeconds).Move(bar, {{0, rest}, {kOutSeconds, rest + away, Ease::InQuad}});
    return animator;
}

/// A canvas without a size covers the screen, whatever the popup has done to its parents.
Node& AddScreenCover(Node& parent, std::string name) {
    // Switched off before the canvas is added, so the cover stays hidden while the rest is built.
    return parent.AddChild(std::move(name)).SetActive(false).Add<Canvas>().GetNode();
}

}  // namespace

SimpleRewardItemIcon& RewardIcon(Node& parent, std::string name, Box box, bool infoMarkIsButton) {
    Node& node = Group(parent, std::move(name), box);
    const float size = std::min(node.Size().x, node.Size().y);
    // The mark and the text follow the shorter side within limits: a side of 160 gives a mark of
    // 44.8 and a font of 38.4, while a side of 100 gives the minimums of 36 and 30.
    const float mark = std::clamp(size * 0.28f, 36.0f, 56.0f);
    const float fontSize = std::clamp(size * 0.24f, 30.0f, 52.0f);
    auto& reward = node.Add<SimpleRewardItemIcon>();
    reward._infoIconIsButton = infoMarkIsButton;
    reward._rewardItemIcon = Icon(node, "Icon", "icon_gift", Fill(size * 0.06f, 0, size * 0.06f, size * 0.12f));
    // The box is a fifth wider than the icon and the text does not wrap, so a long amount stays on
    // one line.
    reward._amountText =
        PlainLabel(node, "Amount", "", {0, fontSize * 0.45f, size * 1.2f, fontSize * 1.4f, Anchor::Bottom},
                   kOutlined.Sized(fontSize))
            .SetWrap(false);
    reward._rewardInfoIcon =
        Icon(node, "InfoButton", "icon_info", {-mark * 0.4f, -mark * 0.4f, mark, mark, Anchor::TopRight});
    // Both pictures open the same information popup, and neither turns grey while it is not
    // interactable.
    for (const Ref<Image>& image : {reward._rewardItemIcon, reward._rewardInfoIcon}) {
        Button& button = MakeButton(image->GetNode());
        button.SetDisabledGrey(0);
        button.onClick.AddPersistent(&reward, &SimpleRewardItemIcon::OpenItemInfoPopup);
    }
    // Must follow MakeButton, which turns the raycast target on. When the mark is no button,
    // touches pass through it to what lies below.
    reward._rewardInfoIcon->SetRaycastTarget(infoMarkIsButton);
    // Adds a third of the mark's size as a touch margin, 15 for a mark of 45.
    reward._rewardInfoIcon->SetRaycastMargin(mark / 3);
    return reward;
}

RewardAnimation& Flight(Node& parent, std::string name, float size) {
    Image& image = Icon(parent, std::move(name), "icon_gift", Sized(size, size));
    // The component sits on the picture's own node, so picture and flight are switched on and
    // moved as one.
    auto& flight = image.GetNode().SetActive(false).Add<RewardAnimation>();
    flight._rewardImage = image;
    return flight;
}

BezierAnimation& CurvedFlight(Node& parent, std::string name, float size) {
    // Here the component's node draws nothing itself; the picture is a child of it.
    Node& node = parent.AddChild(std::move(name)).SetActive(false);
    auto& flight = node.Add<BezierAnimation>();
    flight._rewardImage = Icon(node, "Icon", "icon_gift", Sized(size, size));
    return flight;
}

TopPart& RewardTopBar(Node& parent) {
    Node& root = AddScreenCover(parent, "RewardTopBar");
    Node& bar = Group(root, "Bar", kTopBarBox);
    const TopBarParts parts = AddTopBarParts(bar, false);
    auto& top = root.Add<TopPart>();
    top._level = parts.levelNumber;
    top._expFillArea = parts.expFill;
    top._levelEnd = parts.levelNumber.GetNode();
    top._energyGroup = parts.energyLook;
    top._energy = parts.energy.amount;
    top._remainTimeText = parts.energyCountdown;
    top._energyEnd = parts.energy.icon.GetNode();
    top._gold = parts.gold.amount;
    top._goldEnd = parts.gold.icon.GetNode();
    top._jewel = parts.jewel.amount;
    top._jewelEnd = parts.jewel.icon.GetNode();
    // Added to the root after the bar, so the flights lie above it and do not slide along.
    top._goldAnim = Flight(root, "GoldFlight", 100);
    top._jewelAnim = Flight(root, "JewelFlight", 100);
    top._expAnim = Flight(root, "ExpFlight", 100);
    top._energyAnim = Flight(root, "EnergyFlight", 100);
    // The bar comes in from 150 above its place. The state names are TopPart's own constants, so
    // the component and the clips share one spelling.
    top._thisAnim = AddSlide(root, bar, {0, 150}, TopPart::kShowState, TopPart::kHideState);
    return top;
}

BottomPart& RewardBottomBar(Node& parent, int flights) {
    Node& root = AddScreenCover(parent, "RewardBottomBar");
    Node& face = AddBoardButtonFace(root, "Bar");
    auto& bottom = root.Add<BottomPart>();
    // Relies on AddBoardButtonFace giving the face a child named "Icon".
    bottom._ingameIcon = face.Find("Icon");
    // Each flight is a node of its own, so up to this number can be in the air together; a count
    // of 0 leaves the list empty.
    for (int i = 0; i < flights; ++i) bottom._anims.emplace_back(Flight(root, "Flight"));
    // The face comes in from 280 below its place.
    bottom._thisAnim = AddSlide(root, face, {0, -280}, BottomPart::kShowState, BottomPart::kHideState);
    return bottom;
}

}  // namespace game::kit
