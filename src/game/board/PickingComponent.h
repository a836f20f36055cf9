#pragma once

#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class Item;
class Slot;
struct SlotDataItem;

/// The tags by which the picking tells what lies under the finger.
namespace BoardTag {
inline constexpr char Slot[] = "Slot";
/// The inventory button. An animator on it may have the state "Pressed".
inline constexpr char Inventory[] = "Inventory";
inline constexpr char InventoryBG[] = "InventoryBG";
inline constexpr char InventoryItem[] = "InventoryItem";
inline constexpr char PurchaseInventoryItem[] = "PurchaseInventoryItem";
inline constexpr char BoardBlock[] = "BoardBlock";
}  // namespace BoardTag

/// Sits on the board's canvas and turns each touch into one action: a tap on a cell, on the inventory button or on an
/// inventory icon, or a drop of an item on a cell or on the inventory button.
class PickingComponent : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// Hands its ray casters to the scene's context, which switches them with the board view.
    void Init();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    Ref<GraphicRaycaster> m_pGraphicRaycaster_Board;
    /// Of the inventory button's area.
    Ref<GraphicRaycaster> m_pGraphicRaycaster_Inventory;
    /// Of the open inventory screen.
    Ref<GraphicRaycaster> m_pGraphicRaycaster_InventoryOpen;

private:
    std::vector<Ref<Node>> HitsAt(Vec2 position) const;
    /// The nearest cell, or a part of the inventory; nothing while the board is blocked.
    Ref<Node> PickAt(Vec2 position) const;
    /// The cells and the inventory button under a point, nearest first.
    std::vector<Ref<Node>> DropCandidatesAt(Vec2 position) const;
    void Tap(Node& picked);
    void Lift(Slot& cell);
    /// The lifted view, unless its item has left the board since, as a bubble may.
    Ref<Item> DraggedItem() const;
    void TrackMergeTarget(Vec2 position);
    void SetMergeTarget(Ref<Slot> cell);
    void Drop(Slot& source, Ref<Node> target);

    /// What lay under the finger at the start of the gesture.
    Ref<Node> selectedSlot;
    /// The record of the lifted item.
    Shared<SlotDataItem> _draggedRecord;
    /// The cell that glows as the merge target.
    Ref<Slot> _finalTargetSlot;
    bool m_IsDrag = false;
};

}  // namespace game
