/*
 * Builds a small scene that gives the driver something to tap, drag, read and photograph: sprites
 * in the world, greetings in four scripts, a scrolling list and a button that opens a popup. Each
 * button made by AddButton adds one to a number in the device store under its node's name, so a
 * test can tell which clicks arrived. Tests rely on the positions, sizes and colours set here, so
 * a change to them has to be carried over.
 */
#include "tests/play/SampleScene.h"

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Ui.h"
#include "game/core/Prelude.h"
#include "platform/storage/DeviceStore.h"

namespace game {
namespace {

constexpr Color kCocoa = Color::Hex(0x6B4229);

// The node must have its final name by now, because the name is copied as the store's key. Buttons
// with equal names share one count. The button is returned so that a caller can add an action
// beside the counting.
Button& AddButton(Node& node, std::string_view picture, std::string label) {
    node.Add<Image>(picture);
    node.AddChild("Label").Stretch().Add<Text>(std::move(label), 44).SetMaterial(FontMaterial::Outline("Brown"));
    Button& button = node.Add<Button>();
    button.onClick.Add([key = node.Name()] {
        // Looked up at each click rather than captured, so the handler holds no reference to a
        // store that might be replaced.
        platform::DeviceStore& store = platform::DeviceStore::Current();
        store.SetInt(key, store.GetInt(key) + 1);
    });
    return button;
}

void BuildWorld(Node& root) {
    root.AddChild("Camera").Add<Camera>().backgroundColor = Color::Hex(0xF3D9B8);
    for (int i = 0; i < 3; ++i) {
        // i - 1 spreads the apples to -2, 0 and 2, with grey at 0, 0.5 and 1.
        Node& apple = root.AddChild("Apple").SetLocalPosition(2.0f * static_cast<float>(i - 1), 8.5f);
        apple.Add<SpriteRenderer>(Sprite::Named("item_apple")).grey = static_cast<float>(i) / 2;
    }
}

void BuildGreetings(Node& canvas) {
    const std::pair<const char*, const char*> greetings[] = {
        {"Welcome to the <color=#F6B93B>café</color>!", "Brown_Shadow"},
        {"고양이 카페에 어서 오세요", "Blue"},
        {"猫カフェへようこそ", "Pink"},
        {"ยินดีต้อนรับสู่คาเฟ่แมว", "Green"}};
    float y = -260;
    for (const auto& [text, outline] : greetings) {
        // std::exchange hands out the old height and lowers `y` for the next line: -260, -360,
        // -460, -560. The picture test counts pixels at these heights.
        Node& line = canvas.AddChild("Greeting").Place(Anchor::Top, {0, std::exchange(y, y - 100)}, {1000, 90});
        line.Add<Text>(text, 64).SetMaterial(FontMaterial::Outline(outline));
    }
}

void BuildList(Node& canvas) {
    Node& list = canvas.AddChild("List").Place({0, -140}, {800, 900});
    Node& content = *AddScrollView(list).content;
    content.Add<VerticalLayoutGroup>(20);
    // Twenty rows of 140 make at least 2800 against a list height of 900, so the later ones have
    // to be scrolled to.
    for (int i = 1; i <= 20; ++i) {
        AddButton(content.AddChild(fmt::format("Row{}", i)).SetSize({760, 140}), "kit_button_sky",
                  fmt::format("Row {}", i));
    }
}

void OpenPopup(Node& canvas) {
    // Stretched over the whole canvas, so that its dark picture keeps taps from what lies below.
    Node& popup = canvas.AddChild("Popup").Stretch();
    popup.Add<Image>(Color::Black().WithAlpha(0.5f));
    // Starts at scale 0, from which the tween below grows it to full size.
    Node& panel = popup.AddChild("Panel").Place({0, -200}, {820, 640}).SetLocalScale(0);
    panel.Add<Image>("kit_panel");
    Text& body = panel.AddChild("Body")
                     .Stretch(70, 70, 70, 220)
                     .Add<Text>(
                         "A long line wraps and shrinks until it fits its box, <size=150%>large</size> words and "
                         "<color=#E86A7C>colours</color> included: 1,234,567.",
                         80, kCocoa);
    body.SetAutoSize(30);
    Node& close = panel.AddChild("Close").Place(Anchor::Bottom, {0, 130}, {360, 120});
    // The handler refers to the popup's node and belongs to a button inside it, so it does not
    // outlive what it destroys.
    AddButton(close, "kit_button_berry", "Close").onClick.Add([&popup] { popup.Destroy(); });
    TweenScale(panel, 1.0f, 0.3).SetEase(Ease::OutBack);
    popup.AddChild("Stars")
        .Place({0, 140}, {0, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named("fx_star")},
                                              .colors = {Color::Hex(0xF6B93B)},
                                              .burst = 24,
                                              .lifetime = {1, 1.5f},
                                              .speed = {300, 700},
                                              .size = {40, 80}});
}

void BuildScene(Node& root) {
    BuildWorld(root);
    Node& canvas = root.AddChild("Canvas");
    AddScreenCanvas(canvas, 0);
    BuildGreetings(canvas);
    BuildList(canvas);
    // The driver's test expects this button at [320, 1670, 440, 140], counted from the top left.
    Node& open = canvas.AddChild("Open").Place(Anchor::Bottom, {0, 180}, {440, 140});
    AddButton(open, "kit_button_leaf", "Open").onClick.Add([&canvas] { OpenPopup(canvas); });
}

}  // namespace

void LoadSampleScene() {
    // Registered before it is loaded, since LoadScene is given only the name.
    Engine::Current().RegisterScene("Sample", BuildScene);
    Engine::Current().LoadScene("Sample");
}

}  // namespace game
