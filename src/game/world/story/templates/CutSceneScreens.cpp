/*
 * Builds the five screens of a cutscene from kit widgets and gives the manager a reference to
 * each. Four of them start with AddScreen, which makes a layer with an active screen node and a
 * hidden container for all that is seen; the article is built around a popup instead. AddBubble
 * makes the common parts of a speech bubble, and its callers store those parts in the fields of
 * the bubble UI. The order of the five calls does not matter to the wiring, since no screen uses
 * another.
 */
#include "game/world/story/templates/CutSceneScreens.h"

#include "game/ui/kit/Kit.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/story/CutSceneArticleUI.h"
#include "game/world/story/CutSceneBubbleUI.h"
#include "game/world/story/CutSceneFadeUI.h"
#include "game/world/story/CutSceneManager.h"
#include "game/world/story/CutSceneSelectDialogUI.h"
#include "game/world/story/CutSceneUI.h"

namespace game {
namespace {

using enum eStateList;

constexpr int kFrameOrder = kit::Order::CutScene;
// The orders are offsets from the frame's, so moving the frame moves all five screens together and
// keeps their sequence, with the fade last.
constexpr int kBubbleOrder = kFrameOrder + 10;
constexpr int kChoiceOrder = kFrameOrder + 20;
constexpr int kArticleOrder = kFrameOrder + 30;
constexpr int kFadeOrder = kFrameOrder + 90;

constexpr Vec2 kBubbleSize{820, 420};
constexpr kit::LabelStyle kLine = kit::kBody.Sized(44);
/// Long enough that a run of taps through the lines does not pick an answer unseen.
constexpr float kChoiceEntranceSeconds = 0.6f;

/// The screen's own node stays active, so that its hooks run while the container is hidden.
template <class Screen>
Screen& AddScreen(Node& root, std::string name, int order) {
    Node& layer = kit::Layer(root, std::move(name), order);
    auto& screen = layer.Add<Screen>();
    screen._uiContainer = kit::Group(layer, "Container").SetActive(false);
    return screen;
}

CutSceneUI& AddFrame(Node& root) {
    auto& frame = AddScreen<CutSceneUI>(root, "CutSceneUI", kFrameOrder);
    Node& container = *frame._uiContainer;
    frame._canvasGroup = container.Add<CanvasGroup>();
    // Added before the safe area, so that the skip button comes later in the tree and is not
    // covered by this screen-wide area.
    frame._nextDialogueButton = kit::TouchArea(container, "NextDialogueButton");

    Node& safeArea = kit::Group(container, "CutScene_SafeArea");
    // The offset of 90 is half the height of 180, which puts the picture flush with the upper
    // edge; the lower one mirrors this with +90.
    Node& top = kit::Picture(safeArea, "TopFrame", "story_frame", {0, -90, 1080, 180, Anchor::Top}).GetNode();
    frame._skipButton =
        kit::TextButton(top, "Skip", "story_skip", {-140, 14, 230, 104, Anchor::Right}, kit::Tone::Cream);
    // The same picture serves both edges, turned by half a circle here so that its inner side
    // faces the middle of the screen.
    kit::Picture(safeArea, "BottomFrame", "story_frame", {0, 90, 1080, 180, Anchor::Bottom})
        .GetNode()
        .SetLocalRotation(180);
    kit::Pulse(kit::Label(safeArea, "Hint", "story_tap_to_continue", {0, 74, 900, 70, Anchor::Bottom},
                          kit::kBody.Tinted(kit::kBiscuit))
                   .GetNode(),
               0.04f, 1.6f);
    return frame;
}

// Only refers to parts that belong to the node tree, so it can be dropped once its members are
// stored in the UI's fields.
struct BubbleParts {
    Node& node;
    /// Holds the pictures that are mirrored.
    Node& background;
    Image& picture;
    /// Holds the line and the name plate.
    Node& words;
    Text& line;
    Node& namePlate;
    Text& name;
};

/// Every bubble picture is as large as kBubbleSize, so that all of them share this layout.
BubbleParts AddBubble(Node& parent, std::string name, const std::string& sprite, kit::LabelStyle style = kLine) {
    Node& node = kit::Group(parent, std::move(name));
    Node& background = kit::Group(node, "Background");
    Image& picture = kit::Picture(background, "Picture", sprite, kit::Fill());
    // A sibling of the background and not its child, so that mirroring the background leaves the
    // text readable. The name plate hangs below this node, so hiding the words hides the name too.
    Node& words = kit::Group(node, "Words");
    Text& line = kit::PlainLabel(words, "Line", "", {0, 28, 650, 196}, style);
    Node& plate = kit::Picture(words, "NamePlate", "story_name_plate", {-190, 172, 300, 72}).GetNode();
    Text& speaker = kit::PlainLabel(plate, "Name", "", kit::Fill(24, 6, 24, 12), kit::kOutlined.Sized(38));
    return {node, background, picture, words, line, plate, speaker};
}

void AddSpeakerBubbles(CutSceneBubbleUI& ui) {
    Node& group = kit::Group(*ui._uiContainer, "SpeakerBubbles", kit::Sized(kBubbleSize.x, kBubbleSize.y));
    ui._bubbleContainer = group.SetPivot(Anchor::Bottom);

    const BubbleParts normal = AddBubble(group, "Normal", "story_bubble_speech");
    ui._normalBubble = normal.node;
    ui._normalBG = normal.background;
    ui._normalNameContainer = normal.namePlate;
    ui._normalName = normal.name;
    ui._normalDialogText = normal.line;
    ui._normalEmoji = kit::Icon(normal.node, "Emoji", "", {0, 10, 236, 236});
    kit::PopIn(ui._normalEmoji->GetNode());
    // Index_0 shows the line on the speech picture. Index_1 swaps in the emoji and its own
    // picture, and the name plate goes along with the words.
    ui._normalStateGroup =
        normal.node.Add<UI_State_Group>()
            .ShowOnlyIn(normal.words, {Index_0})
            .ShowOnlyIn(ui._normalEmoji->GetNode(), {Index_1})
            .Sprites(normal.picture.GetNode(), {{Index_0, "story_bubble_speech"}, {Index_1, "story_bubble_emoji"}});

    const BubbleParts think = AddBubble(group, "Think", "story_bubble_thought", kLine.Tinted(Color::Hex(0x55699B)));
    ui._thinkBubble = think.node;
    ui._thinkBG = think.background;
    ui._thinkNameContainer = think.namePlate;
    ui._thinkName = think.name;
    ui._thinkDialogText = think.line;
    // There is no emoji here, so any state but Index_0 leaves the bare thought picture.
    ui._thinkStateGroup = think.node.Add<UI_State_Group>().ShowOnlyIn(think.words, {Index_0});

    const BubbleParts angry = AddBubble(group, "Angry", "story_bubble_shout", kLine.Sized(52));
    ui._angryBubble = angry.node;
    ui._angryBG = angry.background;
    ui._angryNameContainer = angry.namePlate;
    ui._angryName = angry.name;
    ui._angryText = angry.line;
    // This emoji has a fixed picture and is not stored in the UI, which reaches it only through
    // the state group.
    Node& fume = kit::Icon(angry.node, "Emoji", CutSceneBubbleUI::ANGRY_EMOJI_KEY, {0, 36, 210, 210}).GetNode();
    ui._angryStateGroup =
        angry.node.Add<UI_State_Group>().ShowOnlyIn(angry.words, {Index_0}).ShowOnlyIn(fume, {Index_1});
}

void AddOffStageBubbles(CutSceneBubbleUI& ui) {
    Node& container = *ui._uiContainer;
    ui._leftPos = kit::Group(container, "Left", {-120, 300});
    ui._centerPos = kit::Group(container, "Center", {0, 520});
    ui._rightPos = kit::Group(container, "Right", {120, 300});
    ui._outBubble = kit::Group(container, "OutBubbles", kit::Sized(kBubbleSize.x, kBubbleSize.y));

    const BubbleParts normal = AddBubble(*ui._outBubble, "Normal", "story_bubble_narration");
    ui._outNormal = normal.node;
    ui._outNormalBg = normal.background;
    ui._outNormalNameContainer = normal.namePlate;
    ui._outNormalName = normal.name;
    ui._outNormalText = normal.line;

    const BubbleParts angry = AddBubble(*ui._outBubble, "Angry", "story_bubble_call", kLine.Sized(52));
    ui._outAngry = angry.node;
    ui._outAngryNameContainer = angry.namePlate;
    ui._outAngryName = angry.name;
    ui._outAngryText = angry.line;
}

CutSceneBubbleUI& AddBubbles(Node& root) {
    auto& ui = AddScreen<CutSceneBubbleUI>(root, "CutSceneBubbleUI", kBubbleOrder);
    ui._canvasGroup = ui._uiContainer->Add<CanvasGroup>(0);
    AddSpeakerBubbles(ui);
    AddOffStageBubbles(ui);
    return ui;
}

CutSceneSelectDialogUI& AddChoice(Node& root) {
    auto& choice = AddScreen<CutSceneSelectDialogUI>(root, "CutSceneSelectDialogUI", kChoiceOrder);
    Node& container = *choice._uiContainer;
    Node& sheet = kit::Panel(container, "Answers", {0, 205, 1000, 380, Anchor::Bottom});
    choice._firstOptionButton = kit::TextButton(sheet, "First", "", {0, 78, 880, 130}, kit::Tone::Berry);
    choice._secondOptionButton = kit::TextButton(sheet, "Second", "", {0, -68, 880, 130}, kit::Tone::Sky);
    // The buttons are made with empty text; their labels are kept so that Setup can fill in the
    // answers.
    choice._firstText = kit::LabelOf(*choice._firstOptionButton);
    choice._secondText = kit::LabelOf(*choice._secondOptionButton);

    auto& group = container.Add<CanvasGroup>();
    // The sheet is 380 high and starts with its centre at -200, so its upper edge is at -10, just
    // below the screen. It then rises to 205 with a slight overshoot, and the answers accept taps
    // only from the moment it arrives.
    container.Add<Animator>()
        .AddState("Enter", kChoiceEntranceSeconds)
        .Move(sheet, {{0, {0, -200}}, {kChoiceEntranceSeconds, sheet.AnchoredPosition(), Ease::OutBack}})
        .Pose(group, [&group](float time) { group.SetInteractable(time >= kChoiceEntranceSeconds); });
    return choice;
}

CutSceneArticleUI& AddArticle(Node& root) {
    Node& node = root.AddChild("CutSceneArticleUI");
    auto& article = node.Add<CutSceneArticleUI>();
    const kit::PopupFrame frame =
        kit::Popup(article, {.size = {940, 1330}, .order = kArticleOrder, .closeButton = false});
    article._title = frame.title;
    // Measured down from the window's top, the picture covers 100 to 700 and the text 720 to 1100.
    // The close button, 128 above the lower edge of a window 1330 high, covers 1140 to 1264, so a
    // taller text would run into it.
    article._articleImg = kit::Icon(frame.window, "Picture", "", {0, -400, 840, 600, Anchor::Top});
    article._content = kit::PlainLabel(frame.window, "Content", "", {0, -910, 800, 380, Anchor::Top}, kLine);
    article._closeButton = kit::TextButton(frame.window, "Close", "button_close", {0, 128, 380, 124, Anchor::Bottom});
    // Here the whole node is switched off, not just a container as in AddScreen, and only after
    // its parts are in place.
    node.SetActive(false);
    return article;
}

CutSceneFadeUI& AddFade(Node& root) {
    auto& fade = AddScreen<CutSceneFadeUI>(root, "CutSceneFadeUI", kFadeOrder);
    // Starts fully transparent, so showing the container does not darken the screen by itself.
    fade._fadeImage = kit::Picture(*fade._uiContainer, "FadeImage", "", kit::Fill(), Color::Clear());
    return fade;
}

}  // namespace

void AddCutSceneScreens(Node& root, CutSceneManager& manager) {
    manager._cutSceneUI = AddFrame(root);
    manager._bubbleUI = AddBubbles(root);
    manager._selectDialogUI = AddChoice(root);
    manager._articleUI = AddArticle(root);
    manager._fadeUI = AddFade(root);
}

}  // namespace game
