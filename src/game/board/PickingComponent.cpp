/*
 * Turns pointer events into board actions. A press stores what it hit in selectedSlot; a release
 * over the same node becomes a tap, while the start of a drag takes the press over and may lift
 * the cell's item. During the drag the view follows the finger and the best merge target glows;
 * the end of the drag settles the target, clears the shared state and only then drops. m_IsDrag
 * keeps the two paths apart: from the start of a drag to its end, presses and releases are
 * ignored.
 */
#include "game/board/PickingComponent.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/board/BoardContext.h"
#include "game/board/InventoryItem.h"
#include "game/board_panels/InventoryManage.h"
#include "game/board_panels/UI_DimBoardManage.h"

namespace game {

using namespace board_context;

namespace {

/// A lifted item grows a little, so that it shows around the finger.
constexpr float kLiftScale = 1.18f;

bool IsOneFinger() {
    return Input::TouchCount() <= 1;
}

bool IsInventoryOpen() {
    return Scene().IsInventoryOpening;
}

Ref<Slot> CellOf(const Ref<Node>& node) {
    return node ? node->GetComponent<Slot>() : nullptr;
}

bool IsPartOfInventory(const Node& node) {
    const std::string& tag = node.Tag();
    return tag == BoardTag::Inventory || tag == BoardTag::InventoryBG || tag == BoardTag::InventoryItem ||
           tag == BoardTag::PurchaseInventoryItem;
}

// Node positions and pointer positions are compared directly, so both must be in the same
// coordinates. OnDrag relies on this too when it places the view at the pointer.
float Distance(const Node& node, Vec2 position) {
    return glm::distance(Vec2(node.Position()), position);
}

// Decides which cell glows and is preferred for the drop. Two records of item 7 on cells 3 and 4
// pass if MergeIndex is not -1; a record compared with its own cell fails on SlotIndex.
bool WouldMerge(const SlotDataItem& dragged, const SlotDataItem& target) {
    return dragged.SlotIndex != target.SlotIndex && dragged.ItemIndex == target.ItemIndex && dragged.MergeIndex != -1 &&
           !dragged.IsInBubble() && !target.IsInBubble();
}

void ToggleInventory(const Node& tapped) {
    constexpr char kPressed[] = "Pressed";
    const Ref<Animator> animator = tapped.GetComponent<Animator>();
    // A tap on the inventory's background gets here too, so the tag and the state are checked
    // before the trigger is set.
    if (tapped.Tag() == BoardTag::Inventory && animator && animator->HasState(kPressed)) animator->SetTrigger(kPressed);
    IsInventoryOpen() ? Scene().InventoryManage->CloseInventory() : Scene().InventoryManage->OpenInventory();
    PlaySound("common_button_touch");
    Board().RefreshIngameHint();
}

}  // namespace

void PickingComponent::Init() {
    // Entries are appended without a check for duplicates, so this is meant to run once.
    for (const Ref<GraphicRaycaster>& raycaster :
         {m_pGraphicRaycaster_Board, m_pGraphicRaycaster_Inventory, m_pGraphicRaycaster_InventoryOpen,
          GetComponent<GraphicRaycaster>()}) {
        if (raycaster) Scene().IngameRayCaster.push_back(raycaster);
    }
}

std::vector<Ref<Node>> PickingComponent::HitsAt(Vec2 position) const {
    const CanvasLayers canvases = CanvasLayers::ForTouches();
    std::vector<Ref<Node>> hits;
    // Either the board or the open inventory screen is searched, so cells behind that screen
    // cannot be hit. Hits from the button's area come last in both cases.
    for (const Ref<GraphicRaycaster>& raycaster :
         {IsInventoryOpen() ? m_pGraphicRaycaster_InventoryOpen : m_pGraphicRaycaster_Board,
          m_pGraphicRaycaster_Inventory}) {
        if (!raycaster) continue;
        for (const RaycastResult& hit : canvases.Raycast(position, raycaster.Get())) hits.push_back(hit.node);
    }
    return hits;
}

// Cells compete by distance, but the first inventory part or block ends the walk, even if a cell
// was found before it. Hits on cells at distances 30 and 12 give the one at 12. A block found by
// the board's ray caster also hides the inventory button at that point, because the button's hits
// come later.
Ref<Node> PickingComponent::PickAt(Vec2 position) const {
    Ref<Node> nearest;
    for (const Ref<Node>& hit : HitsAt(position)) {
        if (IsPartOfInventory(*hit)) return hit;
        if (hit->Tag() == BoardTag::BoardBlock) return nullptr;
        if (hit->Tag() == BoardTag::Slot && (!nearest || Distance(*hit, position) < Distance(*nearest, position)))
            nearest = hit;
    }
    return nearest;
}

std::vector<Ref<Node>> PickingComponent::DropCandidatesAt(Vec2 position) const {
    std::vector<Ref<Node>> candidates = HitsAt(position);
    std::erase_if(candidates, [](const Ref<Node>& hit) {
        return hit->Tag() != BoardTag::Slot && hit->Tag() != BoardTag::Inventory;
    });
    // The inventory button is ranked by distance like a cell; equal distances keep the order of
    // the hits.
    std::ranges::stable_sort(candidates, {}, [&](const Ref<Node>& hit) { return Distance(*hit, position); });
    return candidates;
}

void PickingComponent::OnPointerDown(const PointerEventData& event) {
    if (m_IsDrag || !IsOneFinger() || !Board().IsInitDone()) return;
    Board().StopMergeAbleTwoObject();
    // Assigned even when nothing was hit, which clears an earlier press. A part of the inventory
    // stays selected although it has no Slot, so that its release can become a tap.
    selectedSlot = PickAt(event.position);
    const Ref<Slot> cell = CellOf(selectedSlot);
    if (!cell) return;
    if (cell->GetSlotState() != eStateList::Index_0) PlaySound("not_available_slot_touch");
    // Without a selection, neither the release nor a drag can act on the busy cell.
    if (cell->IsBusy()) selectedSlot = nullptr;
}

void PickingComponent::OnPointerUp(const PointerEventData& event) {
    // A release during a drag must leave selectedSlot alone, since OnEndDrag still needs it to
    // find the lifted item.
    if (m_IsDrag || !IsOneFinger()) return;
    const Ref<Node> pressed = std::exchange(selectedSlot, nullptr);
    if (pressed && !event.dragging && pressed == PickAt(event.position)) Tap(*pressed);
}

void PickingComponent::Tap(Node& picked) {
    if (const Ref<Slot> cell = CellOf(picked)) {
        // A tap passes the same cell as source and target, with false; Drop passes true.
        if (cell->FindChildItem() && !cell->IsBusy()) Board().OnCheckUserAction(false, cell, cell);
    } else if (picked.Tag() == BoardTag::InventoryItem) {
        // A copy, since taking the item out refills the icons.
        if (const auto icon = picked.GetComponent<InventoryItem>())
            InfoManager::Instance()->Inventory->AddBoardData_FromInventory(std::string(icon->GetUID()));
    } else if (picked.Tag() != BoardTag::PurchaseInventoryItem) {
        ToggleInventory(picked);
    }
}

void PickingComponent::OnBeginDrag(const PointerEventData& event) {
    if (m_IsDrag || !IsOneFinger()) return;
    // Set before the checks, so that a drag which lifts nothing still cannot end as a tap.
    m_IsDrag = true;
    // The press has picked already: by now a quick hand is a cell further.
    const Ref<Slot> cell = CellOf(std::exchange(selectedSlot, nullptr));
    // The press position is picked again, so nothing is lifted if, for example, a block has come
    // up there since the press.
    if (!cell || IsInventoryOpen() || cell != CellOf(PickAt(event.pressPosition))) return;
    if (cell->FindChildItem() && cell->IsItemMovable() && !cell->IsBusy()) Lift(*cell);
}

void PickingComponent::Lift(Slot& cell) {
    selectedSlot = cell.GetNode();
    _draggedRecord = cell.Record();
    // The view leaves the cell's node here, but the cell still remembers it, so FindChildItem
    // finds it on the next line and throughout the drag.
    cell.SetItemTopLayer();
    cell.FindChildItem()->GetNode().SetLocalScale(kLiftScale);
    if (Scene().DimBoardManage && Metadata::IngameItemSpecialMerge.infos.Contains(_draggedRecord->SpecialMergeIndex))
        Scene().DimBoardManage->SetInVisiableSlot(_draggedRecord->SpecialMergeIndex);
    Board().StopAllHintTimer();
    Board().OnSetSelectMarkDisable();
    Board().SetSlotColor_None(cell.SlotIndex());
}

Ref<Item> PickingComponent::DraggedItem() const {
    const Ref<Slot> cell = CellOf(selectedSlot);
    // The cell's present record must be the one remembered at the lift; otherwise the view there
    // now is not the one being dragged.
    return cell && cell->Record() == _draggedRecord ? cell->FindChildItem() : nullptr;
}

void PickingComponent::OnDrag(const PointerEventData& event) {
    if (!IsOneFinger() || IsInventoryOpen()) return;
    if (!DraggedItem()) return SetMergeTarget(nullptr);
    RunReported([&] {
        CellOf(selectedSlot)->SetItemPosition({event.position, 0});
        TrackMergeTarget(event.position);
    });
}

void PickingComponent::TrackMergeTarget(Vec2 position) {
    // The nearest cell that would merge wins, even when a nearer one would not. With a different
    // item at distance 10 and an equal one at 25, the second glows and also receives the drop.
    for (const Ref<Node>& candidate : DropCandidatesAt(position)) {
        const Ref<Slot> cell = CellOf(candidate);
        if (cell && cell->FindChildItem() && WouldMerge(*_draggedRecord, *cell->Record())) return SetMergeTarget(cell);
    }
    SetMergeTarget(nullptr);
}

void PickingComponent::SetMergeTarget(Ref<Slot> cell) {
    const auto light = [this](bool on) {
        if (const Ref<Item> item = _finalTargetSlot ? _finalTargetSlot->FindChildItem() : nullptr)
            item->SetMergeAbleEffect(on);
    };
    // The lambda reads _finalTargetSlot when it is called, so this call darkens the old target and
    // the one after the assignment lights the new one.
    if (cell != _finalTargetSlot) light(false);
    _finalTargetSlot = std::move(cell);
    light(true);
}

void PickingComponent::OnEndDrag(const PointerEventData& event) {
    // Must be resolved before the fields are cleared below, because DraggedItem reads both
    // selectedSlot and _draggedRecord.
    const Ref<Slot> source = DraggedItem() ? CellOf(selectedSlot) : nullptr;
    Ref<Node> target;
    if (source && !IsInventoryOpen()) {
        TrackMergeTarget(event.position);
        const std::vector<Ref<Node>> candidates = DropCandidatesAt(event.position);
        if (!candidates.empty())
            target = _finalTargetSlot ? Ref<Node>(_finalTargetSlot->GetNode()) : candidates.front();
    }

    m_IsDrag = false;
    selectedSlot = nullptr;
    SetMergeTarget(nullptr);
    const Shared<SlotDataItem> dragged = std::exchange(_draggedRecord, nullptr);
    if (!dragged) return;
    // Undone even if the item has vanished during the drag, since the cells were dimmed at the
    // lift.
    if (Scene().DimBoardManage && dragged->SpecialMergeIndex != -1) Scene().DimBoardManage->SetVisiableSlot();
    if (source) Drop(*source, target);
    Board().RefreshIngameHint();
}

// A drop over nothing, over a busy cell or with the inventory open sends the view home. The source
// itself can be the target cell.
void PickingComponent::Drop(Slot& source, Ref<Node> target) {
    if (const Ref<Slot> cell = CellOf(target); cell && !cell->IsBusy())
        return Board().OnCheckUserAction(true, source, cell);
    // An item that a tutorial step is about has to stay on the board.
    if (target && target->Tag() == BoardTag::Inventory && !Board().ShouldSwapBack()) {
        Records().MoveItemToInventory_byKey(source.SlotIndex(), true);
    } else {
        source.SnapItemBack();
    }
    Board().SetAllSlotColor();
}

}  // namespace game
