/*
 * Builds the cheat panel and the frame-time overlay, along with the buttons and tabs that the test
 * scene shares. In the panel, a tapped row calls a CheatManage method, which finds its input field
 * by a path made of the names given here. Closing only deactivates the window's node, and the
 * handle that BuildCheatPanel puts at the edge activates it again.
 */
#include "game/devtools/templates/DevTemplates.h"

#include "game/devtools/CheatManage.h"
#include "game/devtools/CheatOnDebug.h"
#include "game/devtools/FrameTimingsDrawer.h"

namespace game::devtools {
namespace {

constexpr kit::Box kRow = kit::Sized(780, 150);
constexpr kit::Box kRowButton{-120, 0, 200, 108, Anchor::Right};
constexpr kit::LabelStyle kCaption = kit::kBody.Sized(34).Aligned(Anchor::Left);

// Returns the row so that AddInput can put a field into it.
Node& AddCheat(Node& page, std::string name, std::string caption, std::string verb, Action cheat) {
    Node& row = kit::Card(page, std::move(name), kRow);
    kit::PlainLabel(row, "Caption", std::move(caption), {175, 4, 290, 110, Anchor::Left}, kCaption);
    DevButton(row, "Run", std::move(verb), kRowButton, std::move(cheat));
    return row;
}

void AddInput(Node& row, InputField::Content content) {
    kit::TextField(row, "InputField", "", {50, 2, 200, 96}).content = content;
}

void BuildCheatWindow(Node& root) {
    const kit::PopupFrame frame = kit::Popup(root, {.size = {880, 820}, .order = kDevOrder, .animated = false});
    frame.title->SetText("Cheats");
    const Action close = [&root] { root.SetActive(false); };
    frame.close->onClick.Set(close);
    frame.dim.onClick.Set(close);

    auto& cheats = frame.window.Add<CheatManage>();
    // Binds a CheatManage method to the panel's one component. The action copies the method
    // pointer but refers to `cheats`, which lives on the window above the buttons.
    const auto run = [&cheats](void (CheatManage::*cheat)()) { return [&cheats, cheat] { (cheats.*cheat)(); }; };
    // The game's own popups lie below the panel.
    const auto closeAndRun = [&](void (CheatManage::*cheat)()) {
        // Both actions are copied in, since these locals are gone by the time of a tap.
        return [close, then = run(cheat)] {
            close();
            then();
        };
    };

    // CheatManage sits on the window, so its paths start at the page:
    // "Page1/AddSkipTicket/InputField" is this page, a row and the field in it. The page names
    // also caption the tabs.
    Node& player = kit::Column(frame.window, "Page1", kit::Fill(50, 250, 50, 50));
    AddInput(AddCheat(player, "AddSkipTicket", "Cooking boosts", "Add", run(&CheatManage::AddSkipTicket)),
             InputField::Content::Integer);
    AddCheat(player, "ResetVideoBonus", "Video bonus", "Reset", run(&CheatManage::ResetVideoBonus));

    Node& services = kit::Column(frame.window, "Page2", kit::Fill(50, 250, 50, 50));
    AddCheat(services, "TestIAP", "Test purchase", "Buy", closeAndRun(&CheatManage::TestIAP));
    AddCheat(services, "OpenReviewPopup", "Review popup", "Open", closeAndRun(&CheatManage::OpenReviewPopup));
    AddInput(AddCheat(services, "Object (8)", "Generate speed", "Store", run(&CheatManage::ChangeGenerateSpeed)),
             InputField::Content::Decimal);

    AddTabs(kit::Row(frame.window, "Tabs", {0, -170, 780, 100, Anchor::Top}), {player, services}, {300, 100});
}

}  // namespace

Button& DevButton(Node& parent, std::string name, std::string label, kit::Box box, Action onTap) {
    Button& button = kit::TextButton(parent, std::move(name), "", box, kit::Tone::Sky);
    // Plain text and no key, so it is set on the label itself and not handed to TextButton.
    kit::LabelOf(button).SetText(std::move(label));
    button.onClick.Set(std::move(onTap));
    return button;
}

void AddTabs(Node& bar, const std::vector<Ref<Node>>& pages, Vec2 tabSize) {
    std::vector<Ref<Button>> tabs;
    for (const Ref<Node>& page : pages) {
        tabs.push_back(kit::Tab(bar, page->Name() + "Tab", "", kit::Sized(tabSize.x, tabSize.y)));
        kit::LabelOf(*tabs.back()).SetText(page->Name());
    }
    // Made after the loop because it copies both lists, which the tabs' handlers need after this
    // function has returned.
    const auto show = [tabs, pages](size_t chosen) {
        for (size_t i = 0; i < pages.size(); ++i) {
            pages.at(i)->SetActive(i == chosen);
            kit::SetTabSelected(*tabs.at(i), i == chosen);
        }
    };
    for (size_t i = 0; i < tabs.size(); ++i) tabs.at(i)->onClick.Set([show, i] { show(i); });
    // Pages are built active, so this also hides the rest.
    show(0);
}

void BuildCheatPanel(Node& root) {
    root.Add<CheatOnDebug>();
    // One below the panel, so that the open window covers the handle.
    Node& edge = kit::Layer(root, "Edge", kDevOrder - 1);
    Node& panel = root.AddChild("CheatPanel");
    BuildCheatWindow(panel);
    kit::IconButton(edge, "OpenCheats", "icon_settings", {-20, 0, 100, 108, Anchor::Right}, kit::Tone::Plum)
        .onClick.Set([&panel] { panel.SetActive(true); });
}

void BuildFrameStats(Node& root) {
    constexpr Vec2 kCorner{32, 50}, kSize{300, 210};
    root.Add<Canvas>(kit::Order::Toast + 1);
    // The box is placed by its middle, measured from the top left with y upwards: 32 + 300 / 2 =
    // 182 and -50 - 210 / 2 = -155 put its corner 32 right and 50 down.
    const kit::Box box{kCorner.x + kSize.x / 2, -kCorner.y - kSize.y / 2, kSize.x, kSize.y, Anchor::TopLeft};
    Node& window = kit::Picture(root, "Window", "kit_rounded", box, kit::kDim).GetNode();
    kit::PlainLabel(window, "Title", "Frame Stats", {0, -30, kSize.x, 40, Anchor::Top},
                    kit::kBody.Sized(26).Tinted(kit::kWhite));
    root.Add<FrameTimingsDrawer>().label =
        kit::Group(window, "Times", kit::Fill(24, 44, 24, 12)).Add<Text>().SetAlignment(Anchor::TopLeft);
}

}  // namespace game::devtools
