#pragma once

#include <map>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class DataStack_InGame;

/// A shade over each cell of the board and one over the orders. Shown or not, it tells where a cell is on the screen.
class UI_DimBoardManage : public Component {
public:
    void Init();
    /// The cell's centre in the world; zero for an index outside the board.
    Vec3 GetSlotPos_bySlot(int nSlotIndex) const;

    /// Shades every cell.
    void AllDim();
    /// Uncovers these cells.
    void SetVisiable_bySlot(const std::vector<int>& slotIndexes);
    /// Takes the whole overlay away.
    void SetVisiableSlot();
    /// Shades the cells on which a special item cannot act, until SetVisiableSlot. Takes the special-merge index.
    void SetInVisiableSlot(int nItemIndex);
    /// Shades the orders, and uncovers them.
    void SetVisiable_Quest();
    void SetInVisiable_Quest();

    Ref<Button> GetBoardButton() const { return m_pBoardButton; }
    Ref<Button> GetQuestButton() const { return m_pQuestButton; }
    Vec3 GetQuestDimAreaPos() const { return m_pDimQuestLayer->Position(); }

    /// Has an image, and a button as its first child.
    Ref<Node> m_pDimQuestLayer;
    /// Its children are the cells in slot order, each with an "Image", and then "ImageMask".
    Ref<Node> m_pDimBoardLayer;

protected:
    void Start() override;

private:
    void ShadeAllCells();

    std::map<int, Ref<Image>> m_pChildImage_Object;
    Ref<Button> m_pQuestButton, m_pBoardButton;
};

}  // namespace game
