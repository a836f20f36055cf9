#pragma once

#include <string>

#include "game/data/CutSceneType.h"
#include "game/ui/BaseUI.h"

namespace game {

class DialogueSpeaker;
class UI_State_Group;

enum class CutSceneBubbleSubType : int { Normal = 1, Think = 2, Angry = 3 };

/// The bubbles of a cutscene, one at a time: speech, thought, shout or emoji above a speaker, and narration or a voice
/// from off stage at a fixed place. A speaker's bubble has the look Index_0 with a line and Index_1 without.
class CutSceneBubbleUI : public BaseUI {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr const char* NORAML_EMOJI_KEY = "CutScene_Emotion01";
    static constexpr const char* HAPPY_EMOJI_KEY = "CutScene_Emotion02";
    static constexpr const char* Sad_EMOJI_KEY = "CutScene_Emotion03";
    static constexpr const char* ANGRY_EMOJI_KEY = "CutScene_Emotion04";
    static constexpr const char* UPSET_EMOJI_KEY = "CutScene_Emotion05";
    static constexpr const char* Surprise_Emoji_Key = "CutScene_Emotion06";
    static constexpr const char* QUESTION_EMOJI_KEY = "CutScene_Emotion07";

    void SetSpeechBubble(CutSceneType bubbleType, int subType, const std::string& dialogKey, int speakerIdx);
    void SetDialogBubble(int subType, const std::string& dialogKey, int speakerIdx);
    /// `subType` is the emoji's number, from 1.
    void SetEmojiBubble(int subType);
    /// There is no thought bubble off stage: that style shows nothing.
    void SetOutBUbble(int subType, const std::string& dialogKey, int speakerIdx);
    void SetOutBubblePosition(const Node& dest);

    /// Puts the bubble above this speaker's head; it stays where it is when there is none.
    void SetPosition(Ref<DialogueSpeaker> speaker);
    /// Pushes the speaker's bubble back inside the screen's width.
    void CorrectPosition();
    /// Turns the tails towards a speaker on the right, or on the left.
    void Flip(bool isOnRight);
    void FadeIn();
    void FadeOut();

    void OnInactive() override;

    Ref<Node> _bubbleContainer;
    Ref<Node> _normalBubble, _normalBG, _normalNameContainer;
    Ref<UI_State_Group> _normalStateGroup;
    Ref<Text> _normalName, _normalDialogText;
    Ref<Image> _normalEmoji;
    Ref<Node> _thinkBubble, _thinkBG, _thinkNameContainer;
    Ref<UI_State_Group> _thinkStateGroup;
    Ref<Text> _thinkName, _thinkDialogText;
    Ref<Node> _angryBubble, _angryBG, _angryNameContainer;
    Ref<UI_State_Group> _angryStateGroup;
    Ref<Text> _angryName, _angryText;

    Ref<Node> _outBubble;
    Ref<Node> _leftPos, _centerPos, _rightPos;
    Ref<Node> _outNormal, _outNormalNameContainer, _outNormalBg;
    Ref<Text> _outNormalName, _outNormalText;
    Ref<Node> _outAngry, _outAngryNameContainer;
    Ref<Text> _outAngryName, _outAngryText;

    Ref<CanvasGroup> _canvasGroup;

private:
    void ShowSpeakerBubble(CutSceneBubbleSubType style);
    void ShowEmoji(const std::string& spriteName);
};

}  // namespace game
