/*
 * Turns a cutscene row's type and sub type into one visible bubble. SetSpeechBubble picks the
 * branch: speaker bubbles live in _bubbleContainer and off-stage ones in _outBubble, and showing
 * one hides the other. Both branches write their text through ShowLine. Position, flip and fade
 * are separate steps, which the caller applies after the content is set.
 */
#include "game/world/story/CutSceneBubbleUI.h"

#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTweens.h"
#include "game/core/assets/SpriteManager.h"
#include "game/data/Metadata.h"
#include "game/ui/states/UI_State_Group.h"
#include "game/world/story/CutSceneManager.h"
#include "game/world/story/DialogueSpeaker.h"

namespace game {
namespace {

using enum CutSceneBubbleSubType;

constexpr const char* kMissingLine = "대사 오류";
constexpr eStateList kWithLine = eStateList::Index_0;
constexpr eStateList kWithoutLine = eStateList::Index_1;

// Fills the text and name plate that the caller picked, so all styles share one rule. The plate
// shows only when the index finds a character; kNobody skips the lookup and hides it.
void ShowLine(Text& line, Node& namePlate, Text& name, const std::string& dialogKey, int speakerIdx) {
    if (dialogKey.empty()) {
        line.SetText(kMissingLine);
        return;
    }
    line.SetText(Localization::Get(dialogKey));
    const auto speaker = speakerIdx == DialogueSpeaker::kNobody ? nullptr : Metadata::Character.GetInfo(speakerIdx);
    namePlate.SetActive(static_cast<bool>(speaker));
    if (speaker) name.SetText(Localization::Get(speaker->name));
}

// A negative x scale turns the node over left to right. The whole scale is replaced, so calling
// this twice with the same value changes nothing.
void Mirror(Node& node, bool mirrored) {
    node.SetLocalScale({mirrored ? -1 : 1, 1, 1});
}

}  // namespace

void CutSceneBubbleUI::SetSpeechBubble(CutSceneType bubbleType, int subType, const std::string& dialogKey,
                                       int speakerIdx) {
    switch (bubbleType) {
        case CutSceneType::Dialog: return SetDialogBubble(subType, dialogKey, speakerIdx);
        case CutSceneType::Emoji: return SetEmojiBubble(subType);
        case CutSceneType::OutBubble_Left:
        case CutSceneType::OutBubble_Right: {
            const bool isLeft = bubbleType == CutSceneType::OutBubble_Left;
            SetOutBUbble(subType, dialogKey, speakerIdx);
            // Only the normal style has a background node to mirror here; the left place gets x
            // scale -1 and the right place 1.
            if (CutSceneBubbleSubType{subType} == Normal) Mirror(*_outNormalBg, isLeft);
            return SetOutBubblePosition(isLeft ? *_leftPos : *_rightPos);
        }
        case CutSceneType::OutBubble_Center:
            SetOutBUbble(subType, dialogKey, speakerIdx);
            return SetOutBubblePosition(*_centerPos);
        default: return;
    }
}

void CutSceneBubbleUI::SetDialogBubble(int subType, const std::string& dialogKey, int speakerIdx) {
    // The known styles all return from inside the switch. Any other number, such as 0 or 4, drops
    // out of it and gets the normal bubble in its look without a line.
    switch (CutSceneBubbleSubType{subType}) {
        case Normal:
            ShowSpeakerBubble(Normal);
            _normalStateGroup->ChangeState(kWithLine);
            return ShowLine(*_normalDialogText, *_normalNameContainer, *_normalName, dialogKey, speakerIdx);
        case Think:
            ShowSpeakerBubble(Think);
            _thinkStateGroup->ChangeState(kWithLine);
            return ShowLine(*_thinkDialogText, *_thinkNameContainer, *_thinkName, dialogKey, speakerIdx);
        case Angry:
            ShowSpeakerBubble(Angry);
            // A shout may come without words: an empty key switches to the wordless look and
            // leaves the text alone. The normal and thought styles hand an empty key to ShowLine,
            // which puts kMissingLine on screen.
            _angryStateGroup->ChangeState(dialogKey.empty() ? kWithoutLine : kWithLine);
            if (!dialogKey.empty()) ShowLine(*_angryText, *_angryNameContainer, *_angryName, dialogKey, speakerIdx);
            return;
    }
    ShowEmoji("");
}

void CutSceneBubbleUI::SetEmojiBubble(int subType) {
    constexpr std::array kEmojis{NORAML_EMOJI_KEY, HAPPY_EMOJI_KEY,    Sad_EMOJI_KEY,     ANGRY_EMOJI_KEY,
                                 UPSET_EMOJI_KEY,  Surprise_Emoji_Key, QUESTION_EMOJI_KEY};
    // Sub type 1 reads entry 0 and 7 reads entry 6. The test keeps 0, negative numbers and 8 or
    // more away from at(), which would throw.
    const bool isKnown = subType >= 1 && subType <= std::ssize(kEmojis);
    ShowEmoji(isKnown ? kEmojis.at(subType - 1) : "");
}

void CutSceneBubbleUI::ShowEmoji(const std::string& spriteName) {
    ShowSpeakerBubble(Normal);
    _normalStateGroup->ChangeState(kWithoutLine);
    _normalEmoji->SetSprite(SpriteManager::Instance()->GetSprite(spriteName));
}

// Sets all five nodes on each call, so nothing of the bubble shown before can stay visible
// whatever its style was.
void CutSceneBubbleUI::ShowSpeakerBubble(CutSceneBubbleSubType style) {
    _bubbleContainer->SetActive(true);
    _outBubble->SetActive(false);
    _normalBubble->SetActive(style == Normal);
    _thinkBubble->SetActive(style == Think);
    _angryBubble->SetActive(style == Angry);
}

void CutSceneBubbleUI::SetOutBUbble(int subType, const std::string& dialogKey, int speakerIdx) {
    const CutSceneBubbleSubType style{subType};
    _bubbleContainer->SetActive(false);
    // For Think this is false, and so are the two lines below, which leaves both containers
    // hidden.
    _outBubble->SetActive(style == Normal || style == Angry);
    _outNormal->SetActive(style == Normal);
    _outAngry->SetActive(style == Angry);
    if (style == Normal) ShowLine(*_outNormalText, *_outNormalNameContainer, *_outNormalName, dialogKey, speakerIdx);
    if (style == Angry) ShowLine(*_outAngryText, *_outAngryNameContainer, *_outAngryName, dialogKey, speakerIdx);
}

void CutSceneBubbleUI::SetOutBubblePosition(const Node& dest) {
    _outBubble->SetPosition(dest.Position());
}

void CutSceneBubbleUI::SetPosition(Ref<DialogueSpeaker> speaker) {
    if (!speaker) return;
    const Vec3 feet = speaker->GetNode().Position();
    // The speaker's position is taken as the foot of the figure: with y at 1.5 and a height of 2,
    // the bubble aims at y 3.5.
    const Vec3 top{feet.x, feet.y + speaker->GetBounds().height, 0};
    _bubbleContainer->SetPosition(CutSceneManager::Instance()->CutSceneCamera()->WorldToScreenPoint(top));
    // The clamp works on the anchored position, so it has to follow the move above.
    CorrectPosition();
}

void CutSceneBubbleUI::CorrectPosition() {
    // The range to either side of the middle: a 1000 wide screen and a 300 wide bubble leave 350,
    // so an x of 420 becomes 350. A bubble wider than the screen would make this negative and give
    // std::clamp a lower bound above its upper one; the zero pins it to the middle instead.
    const float room = std::max(0.0f, (GetNode().Size().x - _bubbleContainer->Size().x) / 2);
    const Vec2 position = _bubbleContainer->AnchoredPosition();
    _bubbleContainer->SetAnchoredPosition({std::clamp(position.x, -room, room), position.y});
}

void CutSceneBubbleUI::Flip(bool isOnRight) {
    // Turns the backgrounds of all three styles, so the result does not depend on which one is
    // showing.
    for (const auto& background : {_normalBG, _angryBG, _thinkBG}) Mirror(*background, isOnRight);
}

void CutSceneBubbleUI::FadeIn() {
    // A fade still running would go on changing the alpha against the new one.
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
    TweenFade(*_canvasGroup, 1, FADE_DURATION);
}

void CutSceneBubbleUI::FadeOut() {
    KillTweens(*_canvasGroup);
    // Starts from the present alpha, so a bubble caught halfway in goes out from there. The node
    // stays active at alpha 0.
    TweenFade(*_canvasGroup, 0, FADE_DURATION);
}

void CutSceneBubbleUI::OnInactive() {
    BaseUI::OnInactive();
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
}

}  // namespace game
