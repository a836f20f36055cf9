/*
 * Assembles the node tree of a board item and stores the parts in the fields of its Item
 * component. BuildItem adds the glows first, then the picture, dust, overlays, marks and badges,
 * and last the merge effect and the clips. The effects and marks made here start inactive and wait
 * for other code to show them. The clips move the picture alone, so badges and glows keep still
 * while it bounces.
 */
#include "game/board/Item.h"
#include "game/board/ItemAnimKey.h"
#include "game/board/templates/BoardTemplates.h"
#include "game/board_panels/overlays/ItemSlot_ExtraRechargeDescriptions.h"
#include "game/board_panels/templates/ItemOverlays.h"
#include "game/ui/AnimationEvent.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Color.h"

namespace game {
namespace {

constexpr float kPictureSize = 126;
constexpr Color kDimmed = Color::Hex(0xCBBFB4);
constexpr Color kGlow = Color::Hex(0xFFF3B0);

// Returns the same node, so a part can be built, hidden and stored in one expression.
Node& Hidden(Node& node) {
    return node.SetActive(false);
}

Node& HiddenMark(Node& root, std::string name, const std::string& sprite, kit::Box box) {
    return Hidden(kit::Icon(root, std::move(name), sprite, box).GetNode());
}

/// Every clip ends at rest, which is where the animator leaves one that is cut short.
void AddClips(Item& item, Node& picture) {
    auto& animator = item.GetNode().Add<Animator>();
    auto& relay = item.GetNode().Add<AnimationEvent>();
    item._itemAnimator = animator;
    item._animationEvent = relay;
    // Makes a clip that plays once and, at its last key, sends the clip name plus "_End" through
    // the relay. The merge clip, for instance, reports after 0.42 seconds. The name is captured by
    // copy because the event fires long after this call has returned.
    const auto once = [&](const std::string& name, const Curve<Vec2>& scale) {
        animator.AddState(name, scale.Duration()).ScaleXY(picture, scale).Event(scale.Duration(), [&relay, name] {
            relay.OnCustomEvent(name + "_End");
        });
    };
    const Vec2 rest{1, 1};

    // A state of zero length, which gives the CreatedIdle trigger somewhere to land.
    animator.AddState(ItemAnimKey::Idle, 0);
    animator.AddTrigger(ItemAnimKey::CreatedIdle, ItemAnimKey::Idle);
    // Each 1.6 second round holds still for 0.9 seconds, shakes with shrinking swings until 1.5,
    // and then starts over. Looping clips send no "_End" event.
    animator.AddState(ItemAnimKey::ChestOpen, 1.6f)
        .Loop()
        .Rotate(picture, {{0.9f, 0}, {1.0f, 7}, {1.12f, -7}, {1.24f, 5}, {1.36f, -3}, {1.5f, 0}});
    once(ItemAnimKey::Create,
         {{0, {0.45f, 0.45f}}, {0.18f, {1.18f, 1.22f}}, {0.3f, rest}, {0.38f, {1.14f, 0.86f}}, {0.52f, rest}});
    once(ItemAnimKey::Merge,
         {{0, {0.4f, 0.4f}}, {0.14f, {1.38f, 1.38f}, Ease::OutQuad}, {0.28f, {0.93f, 0.93f}}, {0.42f, rest}});
    once(ItemAnimKey::Select, {{0, rest}, {0.07f, {1.12f, 0.86f}}, {0.17f, {0.94f, 1.1f}}, {0.3f, rest}});
    // Two beats fill the first 0.8 seconds; the remaining 0.7 is a pause before the loop repeats.
    animator.AddState(ItemAnimKey::Hint, 1.5f)
        .Loop()
        .Scale(picture, {{0, 1}, {0.2f, 1.18f}, {0.4f, 1}, {0.6f, 1.18f}, {0.8f, 1}});
}

void AddGlows(Item& item, Node& root) {
    Node& charged = kit::Group(root, "RechargeEffect");
    kit::Pulse(kit::Picture(charged, "Glow", "kit_glow", kit::Fill(-8), kit::kWhite).GetNode(), 0.1f, 2);
    kit::Twinkle(charged, "Energy", kit::Sized(124, 124));
    item._rechargeEffect = Hidden(charged);
    item._chestBoxEffect = Hidden(kit::Shine(root, "ChestBoxEffect", kit::Sized(164, 164)));

    Node& partner = kit::Group(root, "MergeAbleEffect");
    kit::Picture(partner, "Tile", "board_tile", kit::Fill(), Color::Hex(0xFFD557));
    kit::Pulse(kit::Shine(partner, "Shine", kit::Sized(190, 190), kGlow), 0.12f, 0.6f);
    item._mergeAbleEffect = Hidden(partner);
}

void AddBadges(Item& item, Node& root) {
    item._star = HiddenMark(root, "Star", "board_max_level", {-44, -44, 42, 42});
    item._energyIcon = HiddenMark(root, "EnergyIcon", "top_energy", {44, -43, 46, 46});
    item._slotCheck = kit::PopIn(HiddenMark(root, "SlotCheck", "board_check", {44, 44, 44, 44}));

    Node& extra = kit::Picture(root, "ExtraRecharge", "board_extra_charges", {30, -46, 72, 42}).GetNode();
    extra.Add<ItemSlot_ExtraRechargeDescriptions>();
    kit::PlainLabel(extra, "Text", "", {0, 1, 60, 40}, kit::kOutlined.Sized(30));
    item._extraRecharge = Hidden(extra);
}

}  // namespace

void BuildItem(Node& root) {
    root.SetSize({kCellSize, kCellSize});
    auto& item = root.Add<Item>();
    AddGlows(item, root);

    item._itemImg = kit::Icon(root, "Picture", "", kit::Sized(kPictureSize, kPictureSize));
    // The colour states and the clips both work on this node, so it must exist before either is
    // set up.
    Node& picture = item._itemImg->GetNode();
    item._itemColorState = picture.Add<UI_State_Color>();
    item._itemColorState->UI_Color = {{eStateList::Normal, kit::kWhite}, {eStateList::Disable, kDimmed}};
    item._dust = HiddenMark(root, "Dust", "board_dust", kit::Fill());

    AddItemOverlays(item, root);
    item._targetMark = kit::Pulse(HiddenMark(root, "TargetMark", "board_selection", kit::Fill(-4)), -0.05f, 1.1f);
    AddBadges(item, root);
    item._mergeEffect = AddMergeEffect(root);
    AddClips(item, picture);
}

}  // namespace game
