/*
 * Builds the shared popups, the toast, the server wait screen and the touch blocker as node trees.
 * The Build functions each fill a root they are given, adding the component that runs it and
 * storing the texts and buttons in that component's fields; RegisterUiTemplates hands them to the
 * kit by name. AddLanguagePopup is called directly instead, and makes its own root below a parent.
 * Titles, messages and button captions left empty here are for the code that opens the popup to
 * fill in.
 */
#include "game/ui/kit/Kit.h"
#include "game/ui/popups/CommonPopupScaleChange.h"
#include "game/ui/popups/CommonPopupUIManage.h"
#include "game/ui/popups/CommonPopupUIManageWithImage.h"
#include "game/ui/popups/LanguagePopup.h"
#include "game/ui/popups/ServerLoadingPopupManage.h"
#include "game/ui/popups/ToastMessageManage.h"
#include "game/ui/templates/UiTemplates.h"

namespace game {
namespace {

using kit::Tone;

void BuildCommonPopup(Node& root) {
    auto& popup = root.Add<CommonPopupUIManage>();
    const kit::PopupFrame frame = kit::Popup(popup, {.size = {900, 700}, .order = kit::Order::Message});
    popup.m_pBG = frame.dim.GetNode();
    popup.m_pAll = frame.window;
    popup.m_pText_Title = frame.title;
    popup.m_pButton_Close = frame.close;

    Node& well = kit::Well(frame.window, "Message", kit::Fill(56, 116, 56, 222));
    kit::Icon(well, "Paw", "kit_paw", {-70, 66, 96, 96, Anchor::BottomRight}).SetColor(kit::kCocoa.WithAlpha(0.07f));
    popup.m_pText_Desc = kit::Label(well, "Description", "", kit::Fill(36, 28, 36, 22), kit::kBody.Sized(42));

    // Two buttons of 376 and the gap of 28 take 780 of the row's 790. ButtonTwo is added first and
    // so comes before ButtonOne in the row.
    Node& buttons = kit::Row(frame.window, "Buttons", {0, 128, 790, 124, Anchor::Bottom}, 28);
    popup.m_pButton_Two = kit::TextButton(buttons, "ButtonTwo", "", kit::Sized(376, 124), Tone::Cream);
    popup.m_pButton_One = kit::TextButton(buttons, "ButtonOne", "", kit::Sized(376, 124));
    // The captions are read from the buttons, so both buttons must exist by now.
    popup.m_pText_Button_One = kit::LabelOf(*popup.m_pButton_One);
    popup.m_pText_Button_Two = kit::LabelOf(*popup.m_pButton_Two);
    root.Add<CommonPopupScaleChange>();
    root.SetActive(false);
}

void BuildRewardListCaution(Node& root) {
    auto& popup = root.Add<CommonPopupUIManageWithImage>();
    const kit::PopupFrame frame = kit::Popup(popup, {.size = {880, 980}, .tone = Tone::Honey});
    Node& window = frame.window;
    popup.m_pBG = frame.dim;
    popup.m_pText_Title = frame.title;
    popup.m_pButton_Close = frame.close;
    popup.m_pText_Desc_First = kit::Label(window, "UpperText", "", {0, -185, 750, 150, Anchor::Top});

    Node& well = kit::Well(window, "Stack", {0, 50, 750, 320});
    kit::Shine(well, "Shine", {0, 0, 310, 310}, kit::kWhite);
    // The stack is added from back to front. The two rear cards are tilted opposite ways and moved
    // 26 to either side, so that their corners show behind the larger, upright front card.
    kit::Card(well, "Back", {-26, 0, 200, 208}, Tone::Honey).SetLocalRotation(12);
    kit::Card(well, "Middle", {26, 0, 200, 208}, Tone::Honey).SetLocalRotation(-10);
    popup.m_pImage = kit::Icon(kit::Card(well, "Front", {0, 0, 220, 228}), "Item", "icon_gift", {0, 8, 170, 170});
    popup.m_pGuide_Hand = kit::Hand(well, "Hand", {70, 10}).GetNode();

    popup.m_pText_Desc_Second = kit::Label(window, "LowerText", "", {0, 290, 750, 150, Anchor::Bottom});
    popup.m_pButton_One = kit::TextButton(window, "ButtonOne", "", {0, 128, 400, 124, Anchor::Bottom});
    popup.m_pText_Button_One = kit::LabelOf(*popup.m_pButton_One);
    root.SetActive(false);
}

void BuildToast(Node& root) {
    root.Add<Canvas>(kit::Order::Toast);
    auto& toast = root.Add<ToastMessageManage>();
    Node& plate =
        kit::Picture(root, "Plate", "kit_rounded", {}, Color::Hex(0x4A2C1A, 0.95f)).SetBorderScale(0.7f).GetNode();
    // The plate takes its size from the message: the layout group adds the padding and the fitter
    // applies the result. As the text is held to a width of 880 below, the plate grows to 880 + 2
    // * 48 = 976 at most.
    plate.Add<VerticalLayoutGroup>(0, Anchor::Center, Padding{48, 26, 48, 28}).SetControlChildSize(true, true);
    plate.Add<ContentSizeFitter>();
    // The rim is a child of the plate but only decorates it. It must stay out of the layout, or it
    // would be given a row of its own beside the message instead of framing the plate.
    kit::Picture(plate, "Rim", "kit_frame", kit::Fill(), kit::kBiscuit)
        .SetBorderScale(0.7f)
        .GetNode()
        .Add<LayoutElement>()
        .SetIgnoreLayout();
    toast.m_pPlate = plate.Add<CanvasGroup>();
    toast.m_pText = kit::Label(plate, "Message", "", {}, kit::kBody.Sized(42).Tinted(kit::kCream)).SetAutoSize(0);
    toast.m_pText->GetNode().Add<LayoutElement>().SetMaxWidth(880);
    toast.m_fBeforeTime = 0.15f;
    toast.m_fMiddleTime = 1.6f;
    toast.m_fAfterTime = 0.35f;
    toast.m_pStartPosY = 120;
    toast.m_pEndPosY = 200;
}

/// Paw prints that appear one after the other, as if a cat walked by.
void AddPawTrail(Node& parent) {
    constexpr int kPrints = 4;
    constexpr float kStep = 0.25f;
    // The clip lasts 0.25 * 6 = 1.5 seconds. The last print starts at 0.75 and its final key falls
    // three steps later, at 1.5, so the clip ends just as that print has faded and the loop shows
    // no jump. More prints lengthen the clip by themselves.
    AnimationClip& walk = parent.Add<Animator>().AddState("Walk", kStep * (kPrints + 2)).Loop();
    for (int i = 0; i < kPrints; ++i) {
        const auto place = static_cast<float>(i);
        // Four prints 96 apart stand at -144, -48, 48 and 144, which centres the trail; another
        // count needs another offset than 144. Odd and even prints go to opposite sides of the
        // line, like left and right paws.
        Image& print = kit::Icon(parent, "Print", "kit_paw", {place * 96 - 144, i % 2 ? -22.0f : 22.0f, 72, 72});
        print.SetColor(kit::kBerry);
        print.GetNode().SetLocalRotation(-90);
        const float start = place * kStep;
        walk.Animate(print, &Graphic::SetAlpha, {{start, 0.2f}, {start + kStep / 2, 1}, {start + 3 * kStep, 0.2f}});
    }
}

void BuildServerWait(Node& root) {
    AddScreenCanvas(root, kit::Order::ServerWait);
    // The blocker is a child of the root and not of the fading picture, so it is in place from the
    // start, while the picture stays invisible for the first 0.25 seconds.
    kit::TouchArea(root, "Blocker");
    // Most answers come within a few frames; fading in late keeps those from flashing the screen.
    Node& look = kit::Picture(root, "Dim", "", kit::Fill(), kit::kDim.WithAlpha(0.45f)).GetNode();
    auto& group = look.Add<CanvasGroup>(0.0f);
    look.Add<Animator>().AddState("Appear", 0.45f).Animate(group, &CanvasGroup::SetAlpha, {{0.25f, 0}, {0.45f, 1}});
    Node& panel = kit::Panel(look, "Window", {0, 0, 620, 340});
    AddPawTrail(kit::Group(panel, "Paws", {0, 50}));
    root.Add<ServerLoadingPopupManage>().m_pText_MainText = kit::Label(panel, "Message", "", {0, -66, 520, 80});
}

void BuildTouchBlock(Node& root) {
    AddScreenCanvas(root, kit::Order::TouchBlock);
    // An image with a clear colour covers the game without changing how it looks.
    kit::Group(root, "Blocker").Add<Image>(Color::Clear());
}

}  // namespace

LanguagePopup& AddLanguagePopup(Node& parent) {
    Node& root = parent.AddChild("LanguagePopup").SetActive(false);
    auto& popup = root.Add<LanguagePopup>();
    const kit::PopupFrame frame =
        kit::Popup(popup, {.titleKey = "popup_language_title", .size = {900, 1040}, .tone = Tone::Sky});
    popup._root = frame.window;
    popup._closeButton = frame.close;

    // Two cells of 380 and a gap of 24 make 784, which just fits the 900 - 2 * 56 = 788 left
    // between the margins. A wider cell or a third column needs a wider window.
    Node& grid = kit::Grid(frame.window, "Languages", kit::Fill(56, 128, 56, 56), {380, 120}, {24, 22}, 2);
    grid.GetComponent<GridLayoutGroup>()->SetAlignShortRow();
    for (const LanguagePopup::Choice& choice : LanguagePopup::Choices()) {
        const std::string name = EnumName(choice.language);
        // The enum name has to match the string that Localization uses, or no button is marked as
        // current. The tone is chosen once, while the popup is built.
        const Tone tone = name == Localization::Language() ? Tone::Leaf : Tone::Cream;
        Button& button = kit::TextButton(grid, name, "", kit::Sized(380, 120), tone);
        kit::LabelOf(button).SetText(choice.nativeName).SetWrap(false);
        // Each choice carries a pointer to the member of LanguagePopup that holds its button, so a
        // new language needs no change in this loop.
        popup.*choice.button = button;
    }
    return popup;
}

void RegisterUiTemplates() {
    kit::Register("Common_Popup", BuildCommonPopup);
    kit::Register("RewardListCaution", BuildRewardListCaution);
    kit::Register("ToastMessage", BuildToast);
    kit::Register("Loading_popup", BuildServerWait);
    kit::Register("TouchBlock", BuildTouchBlock);
}

}  // namespace game
