/*
 * Builds the item icon cell, either as a template of its own or as a part of another one.
 * MakeItemIcon stacks alternative faces on one node: a picture, a question mark for an unknown
 * item, and an inventory place with its open, closed and purchased looks. Each face is created
 * switched off and stored in a field of ItemIconManage or ItemIcon_InventoryManage, and those
 * components decide later what shows. Order of creation matters throughout, because later children
 * are drawn over earlier ones.
 */
#include "game/board_panels/templates/ItemIcon.h"

#include "game/board/InventoryItem.h"
#include "game/board/PickingComponent.h"
#include "game/board_panels/ItemIconManage.h"
#include "game/board_panels/ItemIcon_InventoryManage.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Group.h"

namespace game {
namespace {

using kit::Tone;

constexpr kit::Box kLeftMark{16, -16, 44, 44, Anchor::TopLeft};
constexpr kit::Box kRightMark{-16, -16, 44, 44, Anchor::TopRight};
constexpr kit::Box kTick{-22, 26, 52, 52, Anchor::BottomRight};
/// Clear of a card's rim and lip.
constexpr kit::Box kPicture = kit::Fill(12, 8, 12, 16);

Button& AddInfoMark(Node& parent, std::string name, kit::Box box) {
    Button& mark = kit::PictureButton(parent, std::move(name), "icon_info", box);
    // A wider margin would take the taps that are meant for the picture.
    mark.GetComponent<Image>()->SetRaycastMargin(6);
    return mark;
}

/// The node that the board's picking takes for a stored item.
Node& AddPickable(Node& parent, const char* tag) {
    Node& item = kit::Group(parent, tag);
    item.SetTag(tag);
    // Clear but present: the image gives the node an area that a tap can hit.
    item.Add<Image>(Color::Clear());
    item.Add<InventoryItem>();
    return item;
}

// The looks of a place that cannot hold an item yet. The lock is a child of the place itself and
// not of Locked, so it has to be switched separately.
void AddClosedPlaces(ItemIcon_InventoryManage& place) {
    Node& root = place.GetNode();
    Node& forSale = kit::Picture(root, "ForSale", "panel_place_closed", kit::Fill()).GetNode();
    place.m_pInventory_Empty = forSale;
    kit::Icon(forSale, "Plus", "icon_plus", {0, 26, 60, 60}).SetAlpha(0.55f);
    // The button is only 72 high in a place of 140. Its clear child is centred at 38 + 36 = 74
    // above the bottom and is 144 square, which spreads the touch area over the place.
    Button& buy = kit::PriceButton(forSale, "Buy", "top_jewel", "", {0, 38, 144, 72, Anchor::Bottom});
    // The whole place buys.
    kit::Group(buy.GetNode(), "Reach", {0, 36, 144, 144}).Add<Image>(Color::Clear());
    place.m_pInventory_Empty_Purchase_Button = buy;
    place.m_pInventory_Purchase_Button_text = kit::LabelOf(buy).SetWrap(false);

    Node& locked = kit::Picture(root, "Locked", "panel_place_closed", kit::Fill()).GetNode();
    place.m_pInventory_Empty_Level = locked;
    // The caption is aligned right and ends at the centre line; the number is aligned left and
    // starts 6 past it. The two read as one line whatever the number's length.
    kit::Label(locked, "Caption", "inventory_level", {-32, 38, 64, 50, Anchor::Bottom},
               kit::kBody.Sized(34).Aligned(Anchor::Right))
        .SetWrap(false);
    place.m_pInventory_Empty_Level_Levelnumber = kit::PlainLabel(locked, "Level", "", {36, 38, 60, 50, Anchor::Bottom},
                                                                 kit::kBody.Sized(34).Aligned(Anchor::Left));
    place.m_pLock = kit::Icon(root, "Lock", "icon_lock", {0, 24, 68, 68}).GetNode();
}

// The three cards fill the same area and differ only in tone, so one is meant to be seen at a
// time. Stored and purchased items get separate nodes because their tags differ.
Node& AddPlaceFace(Node& parent) {
    Node& root = kit::Group(parent, "Place");
    auto& place = root.Add<ItemIcon_InventoryManage>();
    place.m_pInventory_Normal = kit::Card(root, "Plain", kit::Fill());
    place.m_pInventory_Middlecomplete = kit::Card(root, "Wanted", kit::Fill(), Tone::Honey);
    place.m_pInventory_Allcomplete = kit::Card(root, "Servable", kit::Fill(), Tone::Leaf);
    AddClosedPlaces(place);

    Node& stored = AddPickable(root, BoardTag::InventoryItem);
    place.m_pInventoryItem = stored;
    place.m_pInventoryItemImage = kit::Icon(stored, "Image", "", kPicture);
    place.m_pInventoryItemInfoButton_Left = AddInfoMark(stored, "Info", kLeftMark);

    Node& purchased = AddPickable(root, BoardTag::PurchaseInventoryItem);
    place.m_pPurchaseInventoryItem = purchased;
    place.m_pPurchaseInventoryItemImage = kit::Icon(purchased, "Image", "", kPicture);
    place.m_pPurchaseInventoryItemInfoButton_Left = AddInfoMark(purchased, "Info", kLeftMark);

    // Made after the cards and pictures so that it darkens them, and before the tick and the tool
    // mark so that those stay bright.
    place.m_pDim = kit::Picture(root, "Dim", "kit_rounded", kit::Fill(), kit::kDim).GetNode();
    place.m_pComplete = kit::Icon(root, "Tick", "icon_check", kTick).GetNode();
    place.m_pCookerItem = kit::Icon(root, "ToolMark", "panel_pot", {26, 28, 48, 48, Anchor::BottomLeft}).GetNode();
    return root.SetActive(false);
}

void AddPictureFace(ItemIconManage& icon) {
    Node& face = kit::Group(icon.GetNode(), "Picture");
    icon.m_pNormalIcon = kit::MakeButton(face);
    icon.m_pNormalImage = kit::Icon(face, "Image", "", kPicture);
    // Changing this component's state to Disable tints the picture without touching the button or
    // the count.
    icon.m_pNormalImage->GetNode().Add<UI_State_Color>().UI_Color = {{eStateList::Normal, kit::kWhite},
                                                                     {eStateList::Disable, Color::Hex(0xB5A697)}};
    icon.m_pNormalOverImage = kit::Icon(face, "Over", "", kit::Fill(4, 0, 4, 8));
    icon.m_pNormalCount =
        kit::PlainLabel(face, "Count", "", {0, 12, 150, 50, Anchor::Bottom}, kit::kOutlined.Sized(36));
    icon.m_pInfoButton_Left = AddInfoMark(face, "InfoLeft", kLeftMark);
    icon.m_pInfoButton_Right = AddInfoMark(face, "InfoRight", kRightMark);
    // Both marks are assigned by now, and the icon starts with neither of them shown.
    icon.SetInfoButton(false, false);
    face.SetActive(false);
}

ItemIconManage& MakeItemIcon(Node& root) {
    using enum eStateList;
    auto& icon = root.Add<ItemIconManage>();
    // The card has its own state group, apart from the faces. Leaf is Index_1 and honey is Index_2
    // here.
    Node& card = kit::Card(root, "Card", kit::Fill()).SetActive(false);
    icon.m_pItemIconBG = card.Add<UI_State_Group>().Sprites(
        card, {{Index_0, "kit_card_cream"}, {Index_1, "kit_card_leaf"}, {Index_2, "kit_card_honey"}});
    AddPictureFace(icon);
    icon.m_pNotFoundText =
        kit::PlainLabel(root, "NotFound", "?", kPicture, kit::kHeading.Sized(76).Tinted(kit::kLatte));
    icon.m_pNotFoundIcon = icon.m_pNotFoundText->GetNode().SetActive(false);
    icon.m_pInventory = AddPlaceFace(root);
    icon.m_pCookIngredient = kit::Icon(root, "InTool", "icon_check", kTick).GetNode().SetActive(false);
    return icon;
}

}  // namespace

// The size is set before the parts are added. The picture is inset by 24 in each direction, so it
// comes out 116 square at 140, and 120 square in a box of 144.
void BuildItemIcon(Node& root) {
    MakeItemIcon(root.SetSize({140, 140}));
}

ItemIconManage& AddItemIcon(Node& parent, std::string name, kit::Box box) {
    return MakeItemIcon(kit::Group(parent, std::move(name), box));
}

}  // namespace game
