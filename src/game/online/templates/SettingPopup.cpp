/*
 * Builds the node tree of the settings popup and stores its parts in the fields of
 * SettingPopupManage, which works with them later; no click handler is set here. BuildSettingPopup
 * makes the frame, then fills its window from top to bottom with tiles, account and footer, and
 * last adds the hidden sub-popups beside that window. Positions give an element's centre relative
 * to its anchor, with y growing upwards, so the gaps between neighbours follow from centre and
 * half size. Moving or resizing one block means checking those next to it.
 */
#include "game/online/SettingPopupManage.h"
#include "game/online/templates/OnlineTemplates.h"
#include "game/online/templates/ProviderWidgets.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/popups/LanguagePopup.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/ui/templates/UiTemplates.h"

namespace game {
namespace {

using namespace kit;
using enum eStateList;
using Settings = SettingPopupManage;

// Leaves 55 on each side of the 940-wide window. Three tiles of 266 take 798 of it, so 32 remain
// for the gaps between them.
constexpr float kContentWidth = 830;
constexpr LabelStyle kRowText = kBody.Aligned(Anchor::Left);

/// A large button with a picture above its name.
Button& Tile(Node& row, const std::string& name, const std::string& icon, const std::string& key) {
    Button& button = BlankButton(row, name, Sized(266, 200), Tone::Cream);
    Icon(button.GetNode(), "Icon", icon, {0, 32, 104, 104});
    // The picture reaches from 84 above the tile's middle to 20 below it, and the name starts at
    // 22 below, so a taller icon would run into the text.
    Label(button.GetNode(), "Label", key, {0, -48, 240, 52}, kBody.Sized(34));
    return button;
}

// Normal means on and Disable means off. The state group swaps the tick and the cross and fades
// icon and name, so whoever flips the switch needs to change only the returned state.
Settings::Switch SwitchTile(Node& row, const std::string& name, const std::string& icon, const std::string& key) {
    Button& button = Tile(row, name, icon, key);
    Node& node = button.GetNode();
    Node& on = Icon(node, "On", "icon_check", {-44, -44, 60, 60, Anchor::TopRight}).GetNode();
    Node& off = Icon(node, "Off", "icon_cross", {-44, -44, 52, 52, Anchor::TopRight}).GetNode();
    auto& state = node.Add<UI_State_Group>().ShowOnlyIn(on, {Normal}).ShowOnlyIn(off, {Disable});
    state.Colors(IconOf(button).GetNode(), {{Normal, kWhite}, {Disable, kWhite.WithAlpha(0.35f)}});
    state.Colors(LabelOf(button).GetNode(), {{Normal, kCocoa}, {Disable, kLatte}});
    return {button, state};
}

Settings::Switch SwitchRow(Node& column, const std::string& name, const std::string& icon, const std::string& key) {
    Node& row = Card(column, name, Sized(740, 124));
    Icon(row, "Icon", icon, {70, 4, 84, 84, Anchor::Left});
    // The right inset of 190 keeps the name off the track, whose near edge lies 100 + 70 = 170
    // from the card's right side.
    Label(row, "Label", key, Fill(130, 10, 190, 18), kRowText);
    const GaugeParts track = Gauge(row, "Track", {-100, 4, 140, 72, Anchor::Right});
    // The fill stays full and is merely shown or hidden, so the track looks lit in Normal and
    // empty in Disable.
    track.fill.SetFillAmount(1);
    Node& knob = Icon(track.node, "Knob", "kit_round_cream", Sized(80, 84)).GetNode();
    auto& state = row.Add<UI_State_Group>().ShowOnlyIn(track.fill.GetNode(), {Normal});
    // The whole card is the button, not just the track. The knob slides between 34 right and 34
    // left; being 80 wide on a track of 140, it stands out by 4 at either end.
    return {MakeButton(row), state.Positions(knob, {{Normal, {34, 0}}, {Disable, {-34, 0}}})};
}

void AddTiles(Settings& popup, Node& window) {
    Node& switches = Row(window, "Switches", {0, -220, kContentWidth, 200, Anchor::Top});
    popup.m_EffectSound = SwitchTile(switches, "Effects", "setting_effects", "popup_settings_effects");
    popup.m_BGMSound = SwitchTile(switches, "Music", "setting_music", "popup_settings_music");
    popup.m_Vibe = SwitchTile(switches, "Vibration", "setting_vibration", "popup_settings_vibration");

    // The first row covers 120 to 320 from the window's top and this one 336 to 536, which leaves
    // a gap of 16. The account well starts at 561.
    Node& pages = Row(window, "Pages", {0, -436, kContentWidth, 200, Anchor::Top});
    popup.m_pButton_Notification = Tile(pages, "Notifications", "setting_bell", "popup_settings_reminders");
    popup.m_pButton_Language = Tile(pages, "Language", "setting_globe", "popup_settings_language");
    popup.m_pButton_Support = Tile(pages, "Support", "icon_mail", "popup_settings_support");
    // Despite its name, this field holds the group around the coupon tile and not a button.
    popup.m_pButtonThird = Group(pages, "MorePages", Sized(266, 200));
    popup.m_pButton_Coupon = Tile(*popup.m_pButtonThird, "Coupon", "icon_gift", "popup_settings_coupon");
}

// The returned button has to stay a direct child of the card, because AddAccount finds the card
// again as the button's parent.
Button& AccountRow(Node& rows, const std::string& name, const std::string& icon, const std::string& key,
                   const std::string& buttonKey, Tone tone) {
    Node& row = Card(rows, name, Sized(790, 140));
    Icon(row, "Icon", icon, {76, 4, 100, 100, Anchor::Left});
    Label(row, "Name", key, Fill(144, 12, 290, 20), kRowText);
    return TextButton(row, "Button", buttonKey, {-146, 3, 250, 100, Anchor::Right}, tone);
}

Button& LinkedRow(Node& rows, const std::string& name, PlatformType provider) {
    return AccountRow(rows, name, ProviderIcon(provider), ProviderNameKey(provider), "popup_settings_unlink",
                      Tone::Cream);
}

void AddAccount(Settings& popup, Node& window) {
    Node& well = Well(window, "Account", {0, -796, kContentWidth, 470, Anchor::Top});
    // Moved 50 to the left, the 660-wide labels run from 35 to 695 in the well. The copy button
    // starts at 830 - 76 - 52 = 702, so wider labels would slip under it.
    Label(well, "UserIdTitle", "popup_settings_user_id", {-50, -44, 660, 40, Anchor::Top}, kNote.Aligned(Anchor::Left));
    popup.m_pText_UserID = PlainLabel(well, "UserId", "", {-50, -92, 660, 52, Anchor::Top}, kRowText);
    popup.m_pButton_CopyUID = IconButton(well, "Copy", "setting_copy", {-76, -74, 104, 108, Anchor::TopRight});

    // Of the well's 470 this column keeps 470 - 148 - 20 = 302, enough for two cards of 140 but
    // not for three. That suffices because OnRefreshLinkAccountSection never leaves more than two
    // of the four switched on.
    Node& rows = Column(well, "Links", Fill(20, 148, 20, 20));
    popup.m_pButton_Unlink_Google = LinkedRow(rows, "GoogleRow", PlatformType::Google);
    popup.m_pButton_Unlink_Apple = LinkedRow(rows, "AppleRow", PlatformType::Apple);
    popup.m_pButton_Link =
        AccountRow(rows, "GuestRow", "account_guest", "popup_settings_link_account", "popup_settings_link", Tone::Leaf);
    // The rows are kept apart from their buttons so that a refresh can hide a whole card, with its
    // icon and name.
    popup.m_pRow_Google = popup.m_pButton_Unlink_Google->GetNode().Parent();
    popup.m_pRow_Apple = popup.m_pButton_Unlink_Apple->GetNode().Parent();
    popup.m_pRow_Guest = popup.m_pButton_Link->GetNode().Parent();

    popup.m_pGuestHint = Card(rows, "Hint", Sized(790, 140), Tone::Plum);
    Pulse(Icon(*popup.m_pGuestHint, "Icon", "top_jewel", {76, 4, 92, 92, Anchor::Left}).GetNode());
    // The number comes from the constant that OnLinkFinished pays out, so the promise and the
    // reward stay equal. PlainLabel takes finished text, where Label takes a key.
    PlainLabel(*popup.m_pGuestHint, "Text",
               Localization::Format("popup_settings_link_hint", Settings::kLinkRewardJewels), Fill(144, 14, 24, 22),
               kRowText.Sized(34));

    // The two buttons are centred 212 either side of the middle and are 406 wide, so their outer
    // edges meet the 830 of the content and 18 remains between them.
    popup.m_pButton_ID_LogOut =
        TextButton(window, "LogOut", "popup_settings_account_logout", {-212, -1108, 406, 110, Anchor::Top}, Tone::Sky);
    popup.m_pButton_ID_Delete =
        TextButton(window, "Delete", "popup_settings_account_delete", {212, -1108, 406, 110, Anchor::Top}, Tone::Berry);
}

Button& WebLink(Node& row, const std::string& name, const std::string& key) {
    // The group has the width of a tile, so three links fill the row just as three tiles do.
    Node& link = Group(row, name, Sized(266, 100));
    Label(link, "Label", key, Fill(4), kBody.Sized(32).Tinted(Color::Hex(0x2F86B5)));
    return MakeButton(link);
}

void AddFooter(Settings& popup, Node& window) {
    // The footer hangs from the bottom edge, unlike the blocks above it. In the 1390-high window
    // the links begin 1390 - 210 = 1180 from the top, only 17 below the account buttons, so a
    // lower window would push them into each other.
    Node& links = Row(window, "WebLinks", {0, 160, kContentWidth, 100, Anchor::Bottom});
    popup.m_pButtonEtc = links;
    popup.m_pButton_Homepage = WebLink(links, "Homepage", "popup_settings_homepage");
    popup.m_pButton_Terms = WebLink(links, "Terms", "popup_settings_terms");
    popup.m_pButton_PrivacyPolicy = WebLink(links, "Privacy", "popup_settings_privacy_policy");
    popup.m_pText_Version = PlainLabel(window, "Version", "", {0, 92, kContentWidth, 44, Anchor::Bottom}, kNote);
}

/// A hidden window on the layer of the sub-popups, which share one dim.
struct SubPopup {
    // Needs m_pPopup to be set already, since the window is created inside it. The struct holds
    // only references, so it may go out of scope while the nodes live on in the tree.
    SubPopup(Settings& popup, const std::string& name, const std::string& titleKey, float height, Tone tone = Tone::Sky)
        : window(SpringIn(Panel(*popup.m_pPopup, name, Sized(860, height))).SetActive(false)),
          close(CloseButton(window)) {
        Ribbon(window, "Title", titleKey, {0, -14, 660, 140, Anchor::Top}, tone);
    }

    // Takes the distance of the upper edge and turns it into a centre: top 110 and height 170 give
    // y = -195.
    void Describe(const std::string& key, float top, float height) const {
        Label(window, "Description", key, {0, -top - height / 2, 740, height, Anchor::Top});
    }
    Button& Confirm(const std::string& key, Tone tone) const {
        return TextButton(window, "Confirm", key, {0, 120, 440, 120, Anchor::Bottom}, tone);
    }

    // Has to be declared before close: members are initialised in the order of declaration, and
    // the close button is built inside the window.
    Node& window;
    Button& close;
};

void AddLinkPopup(Settings& popup) {
    const SubPopup sub(popup, "LinkPopup", "popup_account_link_title", 720);
    sub.Describe("popup_account_link_desc", 110, 170);
    popup.m_pPopup_Account_Link = sub.window;
    // These two are placed from the window's middle, not its top. In a height of 720 they cover
    // 310 to 450 and 485 to 625, below the description that ends at 280.
    popup.m_pButton_Connect_Google = ProviderButton(sub.window, PlatformType::Google, -20);
    popup.m_pButton_Connect_Apple = ProviderButton(sub.window, PlatformType::Apple, -195);
    popup.m_pButton_Link_Close = sub.close;
}

void AddUnlinkPopup(Settings& popup) {
    const SubPopup sub(popup, "UnlinkPopup", "popup_account_unlink_title", 740, Tone::Berry);
    Node& icon =
        Icon(sub.window, "Provider", ProviderIcon(PlatformType::Google), {0, -200, 170, 170, Anchor::Top}).GetNode();
    sub.Describe("popup_account_unlink_desc", 300, 230);
    popup.m_pPopup_Account_Unlink = sub.window;
    // OnButton_ShowDisconnectPopup picks the state by these same indices, so the pairs must change
    // in both places. The Google icon above is just what the node starts with.
    popup.m_pUnlinkIcon =
        icon.Add<UI_State_Group>().Sprites(icon, {{Index_0, "account_apple"}, {Index_1, "account_google"}});
    popup.m_pButton_Unlink_Confirm = sub.Confirm("popup_settings_unlink", Tone::Berry);
    popup.m_pButton_Unlink_Close = sub.close;
}

void AddDeletePopup(Settings& popup) {
    const SubPopup sub(popup, "DeletePopup", "popup_settings_account_delete", 780, Tone::Berry);
    // The text names the very constant that OnButton_ID_Delete_Confirm compares with, so the
    // player is told the right word even if it changes. It needs formatting, which Describe does
    // not do.
    PlainLabel(sub.window, "Description", Localization::Format("popup_account_delete_desc", Settings::kDeleteWord),
               {0, -255, 740, 290, Anchor::Top});
    popup.m_pPopup_Account_Delete = sub.window;
    popup.m_pInput_Delete =
        TextField(sub.window, "Word", "popup_account_delete_placeholder", {0, 280, 620, 110, Anchor::Bottom});
    // kDeleteWord must fit into this limit, or it could not be typed and the deletion could not be
    // confirmed.
    popup.m_pInput_Delete->characterLimit = 16;
    popup.m_pButton_Delete_Cancel =
        TextButton(sub.window, "Cancel", "button_cancel", {-190, 120, 350, 120, Anchor::Bottom}, Tone::Cream);
    popup.m_pButton_Delete_Confirm = TextButton(sub.window, "Confirm", "popup_account_delete_confirm",
                                                {190, 120, 350, 120, Anchor::Bottom}, Tone::Berry);
    popup.m_pButton_Delete_Close = sub.close;
}

void AddNotificationPopup(Settings& popup) {
    const SubPopup sub(popup, "NotificationPopup", "popup_settings_reminders", 860);
    // The column is 860 - 120 - 180 = 560 high. Four cards of 124 take 496 and leave 64 for the
    // gaps; a fifth would need a higher window. The note below fits into the 180 kept free at the
    // bottom.
    Node& rows = Column(sub.window, "Switches", Fill(60, 120, 60, 180));
    popup.m_pPopup_Notification = sub.window;
    popup.m_DailyNoti = SwitchRow(rows, "Daily", "setting_bell", "popup_notification_daily");
    popup.m_GeneratorNoti = SwitchRow(rows, "Generator", "item_fruit_basket", "popup_notification_generator");
    popup.m_CookNoti = SwitchRow(rows, "Cooker", "top_cookboost", "popup_notification_cooker");
    popup.m_EnergyNoti = SwitchRow(rows, "Energy", "top_energy", "popup_notification_energy");
    Label(sub.window, "Note", "popup_notification_note", {0, 116, 740, 120, Anchor::Bottom}, kNote);
    popup.m_pButton_Notification_Close = sub.close;
}

void AddGiftCodePopup(Settings& popup) {
    const SubPopup sub(popup, "GiftCodePopup", "popup_coupon_title", 640);
    // The description ends 260 from the top, the text field covers 305 to 415 and the claim button
    // 460 to 580, all within 640.
    sub.Describe("popup_coupon_desc", 110, 150);
    TextField(sub.window, "Code", "popup_coupon_placeholder", {0, 280, 620, 110, Anchor::Bottom});
    popup.m_pPopup_GiftCode = sub.window;
    popup.m_pButton_Coupon_Claim = sub.Confirm("popup_coupon_claim", Tone::Leaf);
    popup.m_pButton_Coupon_Close = sub.close;
}

void AddAccountComparePopup(Settings& popup) {
    // Uses the same text keys as the message that OnLinkFinished opens after a failed link, so new
    // wording shows in both.
    const SubPopup sub(popup, "AccountComparePopup", "popup_fb_already_linked_title", 480);
    sub.Describe("popup_fb_already_linked_desc", 110, 300);
    popup.m_pPopup_AccountCompare = sub.window;
    popup.m_pButton_AccountCompare_Close = sub.close;
}

void AddSubPopups(Settings& popup, Node& root) {
    // The group has to exist before any of the calls below, because each SubPopup builds its
    // window in it.
    popup.m_pPopup = Group(root, "SubPopups").SetActive(false);
    Button& dim = TouchArea(*popup.m_pPopup, "SecondDim");
    dim.GetComponent<Image>()->SetColor(kDim);
    // Added before the windows, so that the dim lies behind whichever of them is open.
    popup.m_pDimSecond = FadeIn(dim.GetNode());
    AddLinkPopup(popup);
    AddUnlinkPopup(popup);
    AddDeletePopup(popup);
    AddNotificationPopup(popup);
    AddGiftCodePopup(popup);
    AddAccountComparePopup(popup);
    // Goes on the root and not into the group, so switching m_pPopup on or off does not touch it.
    popup.m_pLanguagePopup = AddLanguagePopup(root);
}

}  // namespace

void BuildSettingPopup(Node& root) {
    // The root is switched off before the component is added, so the popup is not active while its
    // fields are still empty.
    auto& popup = root.SetActive(false).Add<Settings>();
    const PopupFrame frame = Popup(popup, {.titleKey = "popup_settings_title", .size = {940, 1390}});
    popup.m_pButton_BG = frame.dim;
    popup.m_pButton_Close = frame.close;
    AddTiles(popup, frame.window);
    AddAccount(popup, frame.window);
    AddFooter(popup, frame.window);
    // Takes the root and not the window, so the sub-popups and their dim are not bound to the main
    // window's frame.
    AddSubPopups(popup, root);
}

}  // namespace game
