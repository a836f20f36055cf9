/*
 * Builds the node tree of the title scene and stores its widgets in the fields of Scene_Init. Most
 * texts stay empty here, and no click handlers are bound, because Scene_Init does both once the
 * language is set. The logo, status line, loading bar, buttons, user ID and account panel all
 * start inactive, and Scene_Init shows each when its step is reached.
 */
#include "game/core/text/AutoLocalization.h"
#include "game/online/templates/OnlineTemplates.h"
#include "game/online/templates/ProviderWidgets.h"
#include "game/online/title/Scene_Init.h"
#include "game/ui/gauges/ProgressBar.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/kit/StripedGauge.h"

namespace game {
namespace {

using namespace kit;

// The cloud moves evenly from -kOffScreen to +kOffScreen and then jumps back to the left.
// `wrapsAt` is the time at which it first reaches the right end, chosen so that it stands at
// `start.x` at time 0. With a start of 0 and 110 seconds, it wraps at 55, and the progress at time
// 0 is 0.5, which gives x = 0 again.
void AddCloud(Node& parent, Vec2 start, float scale, float secondsPerCrossing) {
    // The margin must exceed half the cloud's width, or the jump would be seen. The widest cloud
    // is 320 * 0.9 = 288, so 144 is enough and 220 leaves room.
    constexpr float kOffScreen = kScreenWidth / 2 + 220;
    Node& cloud = Icon(parent, "Cloud", "title_cloud", {start.x, start.y, 320 * scale, 140 * scale}).GetNode();
    const float wrapsAt = secondsPerCrossing * (kOffScreen - start.x) / (2 * kOffScreen);
    cloud.Add<Animator>().AddState("Drift", secondsPerCrossing).Loop().Pose(cloud, [=, &cloud](float time) {
        // Adding one crossing keeps the first argument from going negative before the first wrap,
        // since `fmod` keeps the sign and would give a negative progress.
        const float progress = std::fmod(time - wrapsAt + secondsPerCrossing, secondsPerCrossing) / secondsPerCrossing;
        cloud.SetAnchoredPosition({kOffScreen * (2 * progress - 1), start.y});
    });
}

void AddScenery(Node& canvas) {
    Picture(canvas, "Backdrop", "title_backdrop", Fill());
    AddCloud(canvas, {-340, 850}, 0.9f, 110);
    AddCloud(canvas, {380, 790}, 0.65f, 150);
    AddCloud(canvas, {-400, 330}, 0.6f, 170);
    Twinkle(canvas, "BrookLeft", {-350, -475, 360, 60});
    Twinkle(canvas, "BrookRight", {350, -490, 360, 60});
}

// The logo stays hidden, and its line unread, until the scene has chosen the language.
void AddLogo(Scene_Init& scene, Node& canvas) {
    // The bobbing is put on the holder and the pop-in on the logo inside it, so the two effects do
    // not work on the same node.
    Node& holder = Bob(Group(canvas, "LogoHolder", {0, 570, 1000, 560}), 10, 3.2f);
    scene._logo = Icon(holder, "Logo", "title_logo_EN", Fill());
    Node& logo = PopIn(scene._logo->GetNode().SetActive(false));
    Label(logo, "Tagline", "", {0, -177, 470, 62}, kBody.Sized(40)).GetNode().Add<AutoLocalization>("title_tagline");
}

void AddStatus(Scene_Init& scene, Node& canvas) {
    scene.m_pText_TouchText = Label(canvas, "Status", "", {0, -660, 940, 120}, kOutlined.Sized(44));
    scene.m_pObject_TouchText = scene.m_pText_TouchText->GetNode().SetActive(false);

    scene.m_pProgressBar = StripedGauge(canvas, "LoadingBar", {0, -770, 720, 56}, Tone::Honey).bar;
    // This is the bar's own fill image, kept apart so that Scene_Init can set the fill amount
    // directly.
    scene.m_pSlicedFilledImage = scene.m_pProgressBar->m_pFillImage->GetComponent<Image>();
    scene.m_pProgressBar->GetNode().SetActive(false);

    const LabelStyle small = kOutlined.Sized(30);
    scene.m_pText_UserID =
        PlainLabel(canvas, "UserId", "", {330, 40, 600, 44, Anchor::BottomLeft}, small.Aligned(Anchor::Left));
    scene.m_pObject_UserID = scene.m_pText_UserID->GetNode().SetActive(false);
    scene.m_pText_Version =
        PlainLabel(canvas, "Version", "", {-210, 40, 360, 44, Anchor::BottomRight}, small.Aligned(Anchor::Right));
}

void AddButtons(Scene_Init& scene, Node& canvas) {
    // Hiding this group hides both buttons, so Scene_Init switches one node to offer or withdraw
    // them.
    Node& buttons = PopIn(Group(canvas, "Buttons", {0, -730, 600, 300})).SetActive(false);
    scene.m_pObject_Button = buttons;
    scene.m_pButton_PlayStart = TextButton(buttons, "Play", "", {0, 70, 580, 160}, Tone::Berry);
    scene.m_pText_PlayButton = LabelOf(*scene.m_pButton_PlayStart).SetFontSize(72);
    scene.m_pButton_Account = TextButton(buttons, "Account", "", {0, -85, 440, 110}, Tone::Sky);
    scene.m_pText_Account = LabelOf(*scene.m_pButton_Account);
}

void AddAccountPanel(Scene_Init& scene, Node& root) {
    Node& panel = root.AddChild("AccountPanel").SetActive(false);
    const PopupFrame frame = Popup(panel, {.size = {860, 720}, .tone = Tone::Sky});
    scene.m_pObject_Account_Link = panel;
    scene.m_pText_Account_Title = frame.title;
    scene.m_pText_Account_Desc = Label(frame.window, "Description", "", {0, 165, 740, 170});
    scene.m_pButton_Google = ProviderButton(frame.window, PlatformType::Google, -20);
    scene.m_pButton_Apple = ProviderButton(frame.window, PlatformType::Apple, -195);
    scene.m_pButton_Account_Close = frame.close;
}

}  // namespace

// The component is added first because the builders write into its fields. Its Awake uses the
// version label, so it must not run before AddStatus has set that.
void BuildTitleScene(Node& root) {
    auto& scene = root.Add<Scene_Init>();
    Node& canvas = Layer(root, "Title", Order::Hud);
    AddScenery(canvas);
    AddLogo(scene, canvas);
    AddStatus(scene, canvas);
    AddButtons(scene, canvas);
    AddAccountPanel(scene, root);
}

}  // namespace game
