#pragma once

#include "game/core/Prelude.h"
#include "game/ui/states/eStateList.h"

namespace game {

class Item;
class UI_State_Group;
struct SlotDataItem;

/// One cell of the board: its lock and its box, and the item view that belongs to it. The view is the cell's child
/// while it rests; while it is dragged, only the cell's memory ties the two together.
class Slot : public Component {
public:
    /// Gives an open cell the view of its item. The cell must not have one yet.
    void Init(int nSlotIndex, int nItemIndex, bool IsLock, bool IsBox);

    int SlotIndex() const { return _slotIndex; }
    bool IsLock() const { return _isLock; }
    bool IsBox() const { return _isBox; }
    /// The saved record; a blank one for an empty cell.
    Shared<SlotDataItem> Record() const;
    /// Of the cell's centre, in the world.
    Vec3 Position() const { return GetNode().Position(); }
    eStateList GetSlotState() const;

    /// Searches the cell and remembers what it finds. A view that is still flying here does not count.
    Ref<Item> FindChildItem();
    /// The view that rests here, or else the one on its way.
    Ref<Item> FindOwnedItem();
    void SetChildItem(Ref<Node> itemObject);
    void SetChildItemNull() { _item = nullptr; }
    /// Parts with its view, resting or on its way, and is no longer busy. The record is not touched.
    Ref<Item> ReleaseItem();
    /// The same, and the view returns to the pool.
    void RemoveItemView();
    /// Blanks the record too.
    void RemoveItem();
    /// For Item: the view that flies here, or none once it has landed or turned away.
    void SetIncomingItem(Ref<Item> item);

    bool IsSlotMovable() const { return !_isLock && !_isBox; }
    /// An empty, open cell counts too.
    bool IsItemMovable();
    /// Whether a new item may be put here.
    bool IsFree();

    /// A busy cell has a view moving in or out, and takes no taps or drops.
    void SetProcess(bool isBusy) { m_IsProcess = isBusy; }
    bool GetProcess() const { return m_IsProcess; }
    /// Also true for a flight that outlasted the busy flag, which closing the board clears.
    bool IsBusy();

    void SetLockFalse();
    /// A box under a lock stays shut.
    void SetBoxFalse();

    // These do nothing without an item view.
    void SetItemTopLayer();
    void SetItemBoardLayer(Ref<Node> parent);
    void SetItemPosition(Vec3 position);
    /// Slides the view home from wherever it is.
    void SnapItemBack();

    /// The cell sparkles the next time that the inventory is shown.
    void SetStorageEffect() { _shouldShowStorageEffect = true; }
    void PlayStorageEffect(bool active);

    /// Index_0 is the open look, Index_1 to Index_4 are boxes and Index_5 is the lock.
    Ref<UI_State_Group> m_pSlotImage;

protected:
    void Awake() override;

private:
    eStateList Look() const;
    void MakeItemView(int itemIndex);

    int _slotIndex = 0;
    Ref<Item> _item;
    Ref<Item> _incomingItem;
    bool _isLock = false;
    bool _isBox = false;
    bool m_IsProcess = false;
    bool _shouldShowStorageEffect = false;
};

}  // namespace game
