/*
 * Assembles the popup that presents a new item and the items it can create. The kit makes the
 * window, layout groups and size fitters then stack and size its parts, and each part that changes
 * at run time is handed to the popup component through its fields. The texts and the item picture
 * start empty here, to be filled in when the popup is used.
 */
#include "game/board_panels/templates/PanelParts.h"

#include "game/board_panels/RechargeCookerLevelUpPopup.h"
#include "game/board_panels/templates/ItemIcon.h"
#include "game/ui/kit/Kit.h"

namespace game {

void BuildNewItemPopup(Node& root) {
    constexpr float kInnerWidth = 772;
    auto& popup = root.Add<RechargeCookerLevelUpPopup>();
    const kit::PopupFrame frame =
        kit::Popup(popup, {.size = {880, 1100}, .y = 110, .tone = kit::Tone::Honey, .closeButton = false});
    Node& window = frame.window;
    window.Add<VerticalLayoutGroup>(16, Anchor::Top, Padding{0, 70, 0, 62});
    window.Add<ContentSizeFitter>(Fit::Height);
    // The title's parent is a child of the window too, so without this the vertical layout would
    // stack it among the rows.
    frame.title->GetNode().Parent()->Add<LayoutElement>().SetIgnoreLayout();
    popup.m_pObject_Dim = frame.dim;
    popup.m_pObject_Title = frame.title;

    Node& stage = kit::Group(window, "Stage", kit::Sized(kInnerWidth, 330));
    // The kit has already put children in the window, so the stage has to be moved ahead of them
    // to take the top row.
    stage.SetAsFirstSibling();
    kit::Shine(stage, "Shine", {0, 0, 440, 440});
    kit::Twinkle(stage, "Sparks", {0, 0, 560, 300});
    popup.m_pObject_InGameItemImage = kit::Icon(stage, "Image", "", {0, 0, 280, 280});
    kit::PopIn(popup.m_pObject_InGameItemImage->GetNode(), 0.1f);
    kit::Burst(stage, "Confetti", kit::Bits::Confetti, 380);
    popup.m_pObject_ItemText = kit::Label(window, "Name", "", kit::Sized(kInnerWidth, 72), kit::kHeading.Sized(54));

    // The height of 0 is only a start: the fitter below derives it from the title, the list and
    // the padding.
    Node& well = kit::Well(window, "Products", kit::Sized(kInnerWidth, 0));
    well.Add<VerticalLayoutGroup>(0, Anchor::Top, Padding{0, 16, 0, 12});
    well.Add<ContentSizeFitter>(Fit::Height);
    popup.m_pObject_CreateItemText =
        kit::Label(well, "Title", "", kit::Sized(kInnerWidth - 60, 52), kit::kBody.Sized(36));
    ScrollRect& list = kit::ScrollGrid(well, "Scroll", kit::Sized(kInnerWidth - 40, 0), {148, 148}, {24, 24}, 4);
    list.content->GetComponent<GridLayoutGroup>()->SetAlignShortRow();
    popup.m_pScrollRect = list;
    popup.m_pObject_Content = list.content;
    popup.m_pContentSizeFitter = list.content->GetComponent<ContentSizeFitter>();
    popup.m_pPrefab_ItemObject = Template("Item_Icon", BuildItemIcon);
    // The fades take their width from the list, so the list must have its size by now.
    const ScrollFades fades = AddScrollFades(list);
    popup.m_pObject_BlurTop = fades.top;
    popup.m_pObject_BlurBottom = fades.bottom;

    popup.m_pObject_Confirm = kit::TextButton(window, "Confirm", "", kit::Sized(380, 124));
    popup.m_pObject_ConfirmText = kit::LabelOf(*popup.m_pObject_Confirm);
}

}  // namespace game
