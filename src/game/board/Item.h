#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/pools/IPooledItem.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Vector3.h"
#include "game/player/enums/ItemType.h"
#include "game/player/records/SlotDataItem.h"
#include "game/ui/UI_MonoBehaviour.h"
#include "game/ui/states/eStateList.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace game {

class AnimationEvent;
class ItemSlot_BubbleDescriptions;
class ItemSlot_ChestDescriptions;
class ItemSlot_CookDescriptions;
class ItemSlot_QuestAppear;
class ItemSlot_RechargeDescriptions;
class ItemSlot_SelfRechargeDescriptions;
class Slot;
class UI_State_Color;

/// The pooled view of one item on the board. It holds its cell's very record, draws what that record says, and moves
/// and animates itself. Whoever changes the record from outside redraws the view, and saves.
///
/// The bodies are split over Item.cpp (binding and looks), ItemCounters.cpp and ItemMotion.cpp.
class Item : public UI_MonoBehaviour, public IPooledItem {
public:
    /// Shows the view and binds it to that cell's record.
    void Init(int itemIndex, int slotIndex);
    /// A bare picture without a record, for a flight from the inventory to an order.
    void Init_ForQuest(int itemIndex);
    /// Empty while the view is bound to none.
    Shared<SlotDataItem> SlotData() const { return _slotData; }
    /// Binds the record, in its slot, without a redraw.
    void ChangeSlotData(Shared<SlotDataItem> record);
    void ChangeItemData_ForDetailUI(Shared<SlotDataItem> record);
    /// Back to the pool. The cell and the record are the caller's business; Slot::RemoveItem does all three.
    void DeleteItemObject();
    void OnReturnedToPool() override;

    ItemType GetItemType() const;
    bool IsMovable() const { return !_slotData || _slotData->IsUncovered(); }
    /// Whether a motion runs. A busy item cannot be picked, dropped on or sold.
    bool GetProcess() const { return _isProcessing; }

    // Looks.
    void SetItemDetailUI();
    /// Hides every overlay and ends every motion.
    void SetItemDetailUIFalse();
    /// Redraws after a merge into this item.
    void LevelUp();
    /// Normal is lit and Disable dimmed.
    void SetItemDim(eStateList state);
    void CreateDust();
    void DeleteDust();
    void SetBubbleItem();
    void SetBubbleItemFalse();
    void SetRechargeEffect();
    void SetSelfRechargeEffect();
    void SetChestBoxEffect();
    void SetChestBoxEffectForFunitrue();
    void SetEffectForSpecialItem();
    void SetExtraRechargeCount();
    /// The tick on an item that an order wants.
    void SetSlotCheck(bool on) { _slotCheck->SetActive(on); }
    /// The glow on the item that a drop would merge with.
    void SetMergeAbleEffect(bool on) { _mergeAbleEffect->SetActive(on); }
    /// Bounces the item at every selection, even when it is selected already; a merge's result once it has popped.
    void SetSelectMark(bool selected);
    /// Without the animation.
    void SetSelectMark_ForMerge(bool on);
    bool IsSelected() const { return _selected; }
    /// A tool that cooks or holds a dish shows no hint.
    void SetCookerHint(const std::vector<int>& ingredients);
    void SetCookerHintFalse();
    bool IsCookHintSet() const { return _cookHintIsSet; }

    // Counters and picks. An item that is not of the kind answers -1 or nothing, and does not change.
    Ptr<const Item_RechargeInfo> GetRechargeInfo() const;
    int GetRechargeRandomItem() const;
    int GetRechargeClickCount() const;
    /// Extra charges go first.
    void SetRechargeClickCountMinus();
    int GetSelfRechargeRandomItem() const;
    int GetSelfRechargeClickCount() const;
    void SetSelfRechargeClickCountMinus();
    Ptr<const Item_DisposeInfo> GetDisposeInfo() const;
    int GetDisposeRandomItem() const;
    int GetDisposeClickCount() const;
    void SetDisposeClickCountMinus();
    Ptr<const Item_ChestInfo> GetChestInfo() const;
    /// -1 while the chest is closed.
    int GetChestRandomItem() const;
    int GetChestClickCount() const;
    void SetChestClickCountMinus();
    int GetMergeItemIndex() const;
    int GetSplitItemIndex() const;

    // Motions, between points of the world. Re-parenting keeps the world position.
    void SetItemTopLayer();
    void SetItemBoardLayer(Ref<Node> parent) { GetNode().SetParent(std::move(parent)); }
    void SetItemPosition(Vec3 position) { GetNode().SetPosition(position); }
    /// Arcs into the cell, which is busy until the view lands and becomes its item. Bind the view first.
    void NewSetCreatedMoving(Vec3 start, Vec3 end, Ref<Node> cellObject);
    /// The same along a curve, growing on the way.
    void SetCreatedMoving(Vec3 start, Vec3 end, Ref<Node> cellObject);
    /// The point of the arc after `elapsed` of `total` seconds.
    Vec3 GetMovePos(float elapsed, float total) const;
    /// Slides to the centre of its parent, and then frees its cell.
    void SnapToCenterForSwap();
    /// Flies to an order's card, returns to the pool there and reports its arrival to the orders.
    void SetItemImageCenterPosition_Bazier_ForQuest(Vec3 start, Vec3 end, int questIndex);
    /// Bends that flight so that it ends on the node even when the order strip shifts meanwhile.
    void FollowTarget(Ref<Node> target);
    /// Flies to a counter of the top bar, returns to the pool there and frees its cell.
    void SetMovingForTapReward(Vec3 start, Vec3 end, Action onArrival);

    // Animations.
    void SetMergeAnimation();
    void SetMergeHint(bool on);
    void SetMergeHintScaleDefault();
    void PlayMakeEffect();
    void OnCustomEvent(const std::string& eventName);

    /// The glow of an item that can produce; its child "Energy" is for those that cost energy.
    Ref<Node> _rechargeEffect;
    Ref<Node> _mergeAbleEffect;
    /// The badge of extra charges, with the label "Text".
    Ref<Node> _extraRecharge;
    Ref<Node> _star;
    Ref<Node> _slotCheck;
    Ref<Node> _energyIcon;
    Ref<ItemSlot_ChestDescriptions> _chestDesc;
    Ref<ItemSlot_BubbleDescriptions> _bubbleDesc;
    Ref<ItemSlot_RechargeDescriptions> _rechargeDesc;
    Ref<ItemSlot_SelfRechargeDescriptions> _selfRechargeDesc;
    Ref<ItemSlot_CookDescriptions> _cookIdleDesc;
    Ref<ItemSlot_CookDescriptions> _cookReadyDesc;
    Ref<ItemSlot_CookDescriptions> _cookingDesc;
    Ref<ItemSlot_CookDescriptions> _cookCompleteDesc;
    Ref<ItemSlot_QuestAppear> _cookHintPanel;
    Ref<Image> _itemImg;
    Ref<UI_State_Color> _itemColorState;
    Ref<Node> _dust;
    Ref<Node> _targetMark;
    Ref<Animator> _itemAnimator;
    Ref<AnimationEvent> _animationEvent;
    Ref<Node> _chestBoxEffect;
    Ref<ParticleSystem> _mergeEffect;

protected:
    void Update() override;

private:
    Vec3 TargetDrift(double elapsed) const;
    void HideKindOverlays();
    void DrawKind();
    void DrawGenerator();
    void DrawSelfProducer();
    void DrawChest();
    void DrawCooker();
    void DrawWaitingCooker();
    void ReleaseSpecialItemEffect();
    void CheckTutorial(int dish);

    void SetDefaultAnimation(const std::string& key);
    void SetImageScale_ForSelect();

    void StartFlightInto(Ref<Node> cellObject);
    void StartCurve(Vec3 start, Vec3 end, float seconds, Action onArrival);
    void AdvanceGrowIn(float seconds);
    void AdvanceArc(float seconds);
    void StopMotions();
    void FreeOwnCell();
    void OnCompleteNewCreated();
    Task<> OnCompleteCreated();
    void OnCompleteSwap();
    Task<> Wait_ForCreate_ForQuest(int questIndex);

    int _slotIndex = -1;
    int _itemIndex = -1;
    Shared<SlotDataItem> _slotData;
    bool _selected = false;
    bool _cookHintIsSet = false;
    /// Borrowed from the pool.
    Ref<Node> _specialItemEffect;
    /// The state to which the animator returns after a clip.
    std::string _defaultAnimTrigger;
    /// A selection came while the merge pop played, so the bounce follows the pop.
    bool _isBounceDue = false;

    bool _isProcessing = false;
    // Each is empty unless its motion has been started.
    Shared<Transformer_Vector3> _swapTimer;
    Shared<Transformer_Bazier4> _bezier4Timer;
    Ref<Node> _followedTarget;
    Vec3 _followedFrom{0};
    Shared<Transformer_Scalar> _scaleTimer;
    bool _isLerpScaleChange = false;
    float _currentLerpValue = 0;

    /// The cell in which the running creation flight ends.
    Ref<Slot> createdParent;
    bool isMoving = false;
    Vec3 startPosition{0};
    Vec3 targetPosition{0};
    float height = 0;
    float moveTimer = 0;
};

}  // namespace game
