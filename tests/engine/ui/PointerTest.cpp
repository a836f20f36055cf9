/*
 * Feeds pointer, wheel, key and text input to a canvas and checks who receives it. Ray casts are
 * compared as lists of node names, topmost first, while presses and drags are judged by the click
 * counter of PointerTest or by the event log of a Recorder. Input takes effect when a frame runs,
 * so raw Feed calls are followed by RunFrame or RunFor before the outcome is read. Most boxes
 * share one centre and size, which makes them overlap completely and leaves order, filters and
 * component state to decide the hit.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiInspector.h"
#include "tests/support/CanvasTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Boxes are centred on their position, so one of this size at this spot covers 400 to 600 on both
// axes.
constexpr Vec2 kSpot{500, 500}, kBox{200, 200};

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.node->Name());
    return names;
}

std::vector<std::string> HitsAt(Vec2 position) {
    return Names(EventSystem::RaycastAll(position));
}

// Logs events in order of arrival. The release is logged with its dragging flag, which shows that
// a drag still counts as running when the pointer goes up and that its end comes afterwards.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnPointerDown(const PointerEventData&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEventData& event) override { heard.push_back(event.dragging ? "dragged up" : "up"); }
    void OnBeginDrag(const PointerEventData&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { heard.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { heard.push_back("end"); }

    std::vector<std::string> heard;
};

class PointerTest : public CanvasTest {
protected:
    Button& AddButton(Node& parent) {
        // All buttons made here share one counter, so a test with several has to tell them apart
        // by other means.
        Button& button = AddBox(parent, "Button", kSpot, kBox).Add<Button>();
        button.onClick.Add([this] { ++clicks_; });
        return button;
    }

    int clicks_ = 0;
};

TEST_F(PointerTest, HitsComeTopMostFirstBySortingOrderAndThenByTree) {
    // Being the first child, this would come last by tree order; its canvas with sorting order 5
    // lifts it to the front.
    Node& lifted = AddBox(canvas_, "Lifted", kSpot, kBox);
    lifted.Add<Canvas>(5);
    // Full transparency does not stop a hit, whereas a cleared raycast target or a scale of zero
    // does.
    AddBox(canvas_, "Clear", kSpot, kBox).GetComponent<Image>()->SetAlpha(0);
    AddBox(canvas_, "Later", kSpot, kBox);
    AddBox(canvas_, "Decoration", kSpot, kBox).GetComponent<Image>()->SetRaycastTarget(false);
    AddBox(canvas_, "Flat", kSpot, kBox).SetLocalScale(0);
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Lifted", "Later", "Clear"));

    lifted.GetComponent<Canvas>()->SetOverrideSorting(false);
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Later", "Clear", "Lifted"));
}

TEST_F(PointerTest, APressOrTheWheelBesideTheScreenIsNoTouch) {
    constexpr Vec2 kInTheBar{-50, 500};
    // The button reaches from -150 to 50, so the press would land on it if points left of the
    // screen counted.
    AddButton(canvas_).GetNode().SetPosition({kInTheBar, 0});
    Press(kInTheBar);
    EXPECT_EQ(Input::TouchCount(), 0);
    Release();
    EXPECT_EQ(clicks_, 0);

    Input::FeedWheel(1);
    RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerTest, LosingTheFocusEndsAPressWithoutATap) {
    // Takes the focus away and gives it back, with a frame after each step so that both changes
    // are noticed.
    const auto switchWindows = [this] {
        for (const bool hasFocus : {false, true}) {
            Engine::Current().SetFocus(hasFocus);
            RunFrame();
        }
    };
    Button& button = AddButton(canvas_);
    Press(kSpot);
    switchWindows();
    EXPECT_FALSE(button.IsPressed());
    // The press ended with the focus, so this late release has nothing left to complete.
    Release();
    EXPECT_EQ(clicks_, 0);

    // Added after the button, the item lies above it and receives the events.
    const Recorder& recorder = AddBox(canvas_, "Item", kSpot, kBox).Add<Recorder>();
    Press(kSpot);
    MoveTo(kSpot + kBox);
    switchWindows();
    MoveTo(kSpot);
    Press(kSpot);
    // Losing the focus closes the drag with a release and an end. The move that follows adds
    // nothing, and a new press starts afresh.
    EXPECT_THAT(recorder.heard, ElementsAre("down", "begin", "drag", "dragged up", "end", "down"));
}

TEST_F(PointerTest, RaycastersGroupsAndCanvasesSwitchTouchesOff) {
    AddBox(canvas_, "Outer", kSpot, kBox);
    Node& inner = AddBox(canvas_, "Inner", kSpot, kBox);
    GraphicRaycaster& raycaster = inner.Add<GraphicRaycaster>();
    raycaster.SetEnabled(false);
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Outer"));
    // Disabling takes the raycaster out of the event system's search, but a direct call still
    // answers.
    EXPECT_THAT(Names(raycaster.Raycast(kSpot)), ElementsAre("Inner"));

    raycaster.SetEnabled(true);
    CanvasGroup& group = inner.Add<CanvasGroup>(0);
    // A group created with 0 goes on receiving hits until it stops blocking raycasts.
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Inner", "Outer"));
    group.SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Outer"));
    canvas_.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_THAT(HitsAt(kSpot), IsEmpty());
}

TEST_F(PointerTest, MasksConfineHits) {
    Node& mask = canvas_.AddChild("Mask").SetSize({100, 100}).SetPosition({kSpot, 0});
    mask.Add<RectMask>();
    AddBox(mask, "Wide", kSpot, {400, 400});
    // The mask reaches 50 from its centre and the box 200. An offset of 40 on both axes is inside
    // the two, while 60 is inside the box alone.
    EXPECT_THAT(HitsAt(kSpot + 40.0f), ElementsAre("Wide"));
    EXPECT_THAT(HitsAt(kSpot + 60.0f), IsEmpty());
}

TEST_F(PointerTest, TouchesPassOnlyThroughOpenCutOuts) {
    AddButton(canvas_);
    Node& overlay = canvas_.AddChild("Overlay").Stretch();
    overlay.Add<CutOutFilter>();
    overlay.AddChild("Dim").Stretch().Add<Image>(Color::Clear());
    Node& hole = overlay.AddChild("Hole").SetSize({100, 100}).SetPosition({kSpot, 0});
    hole.Add<CutOut>(30);

    EXPECT_THAT(HitsAt(kSpot + Vec2(45, 0)), ElementsAre("Button"));
    // This point is within the square of 100 but beyond its rounded corner: with a radius of 30
    // the arc is centred at (20, 20), about 39.6 away.
    EXPECT_THAT(HitsAt(kSpot + Vec2(48, 48)), ElementsAre("Dim", "Button"));
    EXPECT_THAT(HitsAt(kSpot + Vec2(55, 0)), ElementsAre("Dim", "Button"));
    // A hidden cut-out opens nothing, so the dimmer is hit even at its centre.
    hole.SetActive(false);
    EXPECT_THAT(HitsAt(kSpot), ElementsAre("Dim", "Button"));
}

TEST_F(PointerTest, ACanvasCoversTheScreenWhereverItHangsButANestedOneKeepsItsSize) {
    Node& holder = Node::Create("Holder").SetLocalPosition(30, 70).SetLocalScale(2);
    Node& popup = Node::Build("Popup", [](Node& node) { AddScreenCanvas(node, 1); });
    Node& item = Node::Build("Item", [](Node& node) { node.SetSize(kBox).Add<Canvas>(); });

    // Keeping local values would normally let the holder's offset and scale of 2 distort the
    // popup. A screen canvas overrules both.
    popup.SetParent(holder, Keep::Local);
    EXPECT_EQ(popup.WorldRect(), Screen::Bounds());
    popup.SetParent(AddBox(canvas_, "Corner", kSpot, kBox), Keep::Local);
    EXPECT_EQ(popup.WorldRect(), Screen::Bounds());
    item.SetParent(popup, Keep::Local);
    // The nested canvas keeps its own size and is centred in its parent.
    EXPECT_EQ(item.WorldRect(), Rect::FromCenter(Screen::Bounds().Center(), kBox));
}

TEST_F(PointerTest, AWorldCanvasIsHitThroughTheCamera) {
    Camera& camera = Node::Create("Camera").SetLocalPosition(2, 0).Add<Camera>();
    // 100 units at a scale of 0.01 are one world unit, so the mark spans x from 2.5 to 3.5.
    Node& mark = Node::Create("Mark").SetSize({100, 100}).SetLocalScale(0.01f).SetLocalPosition(3, 1);
    mark.Add<Canvas>(0, CanvasSpace::World);
    mark.Add<GraphicRaycaster>();
    mark.Add<Image>();
    EXPECT_THAT(HitsAt(Vec2(camera.WorldToScreenPoint({3.4f, 1, 0}))), ElementsAre("Mark"));
    EXPECT_THAT(HitsAt(Vec2(camera.WorldToScreenPoint({3.6f, 1, 0}))), IsEmpty());
}

TEST_F(PointerTest, ADragBeginsAtTheThresholdAndReachesEveryComponentOfTheHandlingNode) {
    // The cell handles no pointer events, so they climb to the canvas and its two recorders.
    AddBox(canvas_, "Cell", kSpot, kBox);
    Recorder &first = canvas_.Add<Recorder>(), &second = canvas_.Add<Recorder>();
    // Each drag is a single step. Nine units stay below the threshold and end in a plain release;
    // ten reach it and begin a drag.
    Drag(kSpot, kSpot + Vec2(9, 0), 1);
    Drag(kSpot, kSpot + Vec2(10, 0), 1);
    EXPECT_THAT(first.heard, ElementsAre("down", "up", "down", "begin", "drag", "dragged up", "end"));
    EXPECT_EQ(second.heard, first.heard);
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheButton) {
    AddButton(canvas_);
    // From the button to empty space and back again: each drag lacks one half of a click.
    Drag(kSpot, kSpot + 300.0f);
    Drag(kSpot + 300.0f, kSpot);
    EXPECT_EQ(clicks_, 0);
    // This goes beyond the drag threshold but ends on the button, which is enough for a click.
    Drag(kSpot, kSpot + 50.0f);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, TapsFedWithinOneFrameAreAllDelivered) {
    AddButton(canvas_);
    // No frame runs between these calls, so the events queue up, and frames must run until the
    // queue is empty.
    for (int tap = 0; tap < 3; ++tap) {
        Input::FeedPointerDown(kSpot);
        Input::FeedPointerUp(kSpot);
    }
    while (Input::HasQueuedEvents()) RunFrame();
    EXPECT_EQ(clicks_, 3);
}

TEST_F(PointerTest, AButtonThatIsNotInteractableSwallowsTapsAndADisabledOnePassesThemUp) {
    Button& outer = AddButton(canvas_);
    Button& inner = AddBox(outer.GetNode(), "Inner", kSpot, kBox).Add<Button>();
    inner.onClick.Add([] { ADD_FAILURE(); });
    // The inner button still takes the tap and keeps it from the outer one. Once disabled it no
    // longer handles taps, and the outer button gets them.
    inner.SetInteractable(false);
    Tap(kSpot);
    EXPECT_EQ(clicks_, 0);
    inner.SetEnabled(false);
    Tap(kSpot);
    EXPECT_EQ(clicks_, 1);
    // The group on the canvas governs the buttons below it, so the count stays at 1.
    canvas_.Add<CanvasGroup>().SetInteractable(false);
    Tap(kSpot);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(PointerTest, AHandlerMayRebindThrowAndDestroyItsOwnButton) {
    const Ref<Button> button = AddButton(canvas_);
    // The first tap replaces the handler while it is running. The second destroys the button from
    // within its own handler and then throws.
    button->onClick.Set([&] {
        button->onClick.Set([&] {
            button->GetNode().Destroy();
            throw std::runtime_error("out of cream");
        });
    });
    Tap(kSpot);
    // The reference does not keep the button alive: it turns false once the node is destroyed.
    EXPECT_TRUE(button);
    Tap(kSpot);
    EXPECT_FALSE(button);
    // The exception is logged instead of escaping from the frame.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("out of cream")));
}

TEST_F(PointerTest, AButtonHiddenWhilePressedIsReleasedAndNotClicked) {
    Button& button = AddButton(canvas_);
    Press(kSpot);
    EXPECT_TRUE(button.IsPressed());
    button.GetNode().SetActive(false);
    Release();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks_, 0);
}

TEST_F(PointerTest, APressOrTheWheelOnEmptySpaceClearsTheSelection) {
    Button& button = AddButton(canvas_);
    Tap(kSpot);
    EXPECT_EQ(EventSystem::Selected(), Ref<Node>(button.GetNode()));
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    Tap({900, 900});
    EXPECT_FALSE(EventSystem::Selected());
    EXPECT_FALSE(EventSystem::IsPointerOverUi());

    Tap(kSpot);
    // The wheel acts where the pointer is, so it has to be moved off the button first.
    MoveTo({900, 900});
    Input::FeedWheel(1);
    RunFrame();
    EXPECT_FALSE(EventSystem::Selected());
}

TEST_F(PointerTest, ThePointerIsOneTouchAndTheWheelAPinch) {
    Press(kSpot);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    MoveTo(kSpot + 5.0f);
    EXPECT_EQ(Input::GetTouch(0).delta, Vec2(5));
    Release();
    // An ended touch can still be read after the release.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Input::FeedWheel(1);
    RunFrame();
    // Touch 1 is read next, so the test must stop here if the pinch has not started.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_GT(Input::GetTouch(1).delta.x, Input::GetTouch(0).delta.x);
    // One wheel step plays out over several frames and then lifts both touches by itself.
    RunFor(0.5);
    EXPECT_EQ(Input::TouchCount(), 0);

    // A pinch needs two touches, so without multi-touch the wheel produces none.
    Input::SetMultiTouchEnabled(false);
    Input::FeedWheel(1);
    RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PointerTest, AFrameIsIdleOnlyWhenItHandlesNoInputAtAll) {
    RunFrame();
    EXPECT_TRUE(Input::IsIdleFrame());
    Press(kSpot);
    EXPECT_FALSE(Input::IsIdleFrame());
    // Nothing new is fed here; the held pointer alone keeps the frame from being idle.
    RunFrame();
    EXPECT_FALSE(Input::IsIdleFrame()) << "held";
    Release();
    EXPECT_FALSE(Input::IsIdleFrame());
    Input::FeedPointerMove(kSpot + 50.0f);
    RunFrame();
    EXPECT_TRUE(Input::IsIdleFrame()) << "hovering";

    Input::FeedKey("F1");
    RunFrame();
    EXPECT_FALSE(Input::IsIdleFrame());
    Input::FeedWheel(1);
    RunFrame();
    // The wheel step was fed a frame earlier, but the pinch it began is still going on.
    RunFrame();
    EXPECT_FALSE(Input::IsIdleFrame()) << "pinching";
    RunFor(1);
    EXPECT_TRUE(Input::IsIdleFrame());
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersOnlyWhileSelected) {
    Node& node = AddBox(canvas_, "Field", kSpot, kBox);
    InputField& field = node.Add<InputField>();
    field.label = node.AddChild("Label").Stretch().Add<Text>();
    field.characterLimit = 3;
    // The field is not selected yet, so this text is lost.
    Input::FeedText("early");
    RunFrame();
    Tap(kSpot);
    // Four characters meet a limit of 3, which leaves "a고양". Backspace then removes one whole
    // character, not one byte, and Return ends the editing, so "late" is ignored.
    Input::FeedText("a고양이");
    Input::FeedKey(Key::Backspace);
    Input::FeedKey(Key::Return);
    Input::FeedText("late");
    RunFor(0.1);
    EXPECT_EQ(field.label->GetText(), "a고");

    field.SetText("");
    field.content = InputField::Content::Integer;
    Tap(kSpot);
    // Letters, the point and a minus that is not in front are dropped, which leaves "-12", just
    // within the limit of 3.
    Input::FeedText("-x1.-2");
    RunFrame();
    EXPECT_EQ(field.GetText(), "-12");
}

TEST_F(PointerTest, TheInspectorTellsWhatIsShownAndWhatCanBeReached) {
    AddButton(canvas_).GetNode().AddChild("Label").Stretch().Add<Text>("<b>Buy</b>");
    const UiElement button = ListUiElements().at(0);
    EXPECT_EQ(button.path, "Canvas/Button");
    // The label's text is reported with its button and without the markup tags.
    EXPECT_EQ(button.text, "Buy");
    EXPECT_EQ(button.rect, Rect::FromCenter(kSpot, kBox));
    EXPECT_TRUE(button.button && button.reachable);
    EXPECT_THAT(ListOverflowingTexts(), IsEmpty());

    // The cover lies over the button and takes its touches, and the note's box is too small for
    // its text.
    AddBox(canvas_, "Cover", kSpot, kBox).AddChild("Note").SetSize({60, 20}).Add<Text>("Far too long for this");
    EXPECT_THAT(ListUiElements(),
                ElementsAre(testing::Field(&UiElement::reachable, false), testing::Field(&UiElement::reachable, false),
                            testing::Field(&UiElement::reachable, true)));
    EXPECT_THAT(ListOverflowingTexts(), ElementsAre(testing::StartsWith("Canvas/Cover/Note")));
}

}  // namespace
}  // namespace engine
