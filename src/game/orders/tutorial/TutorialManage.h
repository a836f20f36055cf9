#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/ui/UiFwd.h"
#include "game/core/transformer/Transformer_Vector3.h"
#include "game/orders/tutorial/TutorialLayout.h"
#include "game/player/enums/TutorialType.h"
#include "game/ui/states/eStateList.h"

namespace engine {
class Animator;
}

namespace game {

class UI_State_Group;

/// The overlay that shows one tutorial step above the whole game: a dim with holes, the guide's speech bubble and a
/// hand. It also stores each finished step and leads on to the next of its chain. It does not count as a popup.
///
/// A step keeps following its target, and closes once that is gone. One that is covered by a popup, left behind in the
/// other view or displaced by a newer step waits out of sight and returns when it can.
class TutorialManage : public Component {
public:
    /// Shows the step after a short moment in which all touches are blocked. The newest call wins.
    void SetTutorial(TutorialType step);
    /// Stores the step as done, then shows the next of its chain or closes.
    void OnCheckAction(TutorialType step);
    void GoNextTutorial(TutorialType step) { OnCheckAction(step); }
    /// Aims holes and hand anew.
    void UpdateTutorial();
    /// Stores nothing.
    void Close();
    void SetActiveHand(bool active) { _handImg->SetActive(active); }

    /// The step last laid out, also after it has closed; -1 before the first.
    int CurrentTutorialIndex() const { return _currentTutorialIndex; }
    /// Empty while the overlay is hidden or between two steps.
    const std::optional<TutorialLayout>& ShownLayout() const { return _shownLayout; }

    Ref<CutOutFilter> _dimMaskContainer;
    Ref<Image> _dim;
    Ref<Node> _unmask, _secondUnmask;
    Ref<Animator> _tutorialHand;
    Ref<Node> _handImg;
    /// Index_0 to Index_3 show its children, the bubbles from the top down, and Disable none.
    Ref<UI_State_Group> _tutorialBubbleGroup;
    /// No step can be skipped at present, so they stay hidden.
    Ref<Button> _topSkipButton, _topMiddleSkipButton, _middleSkipButton, _bottomSkipButton;
    /// Covers the screen.
    Ref<Button> _tutorialButton;
    Ref<Text> _topText, _topMiddleText, _middleText, _bottomText;
    Ref<CanvasGroup> m_pCanvasGroup;
    Ref<Image> _topPortrait, _topMiddlePortrait, _middlePortrait, _bottomPortrait;
    Sprite _smilePortrait, _normalPortrait;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { _shownLayout.reset(); }

private:
    TutorialType CurrentStep() const { return TutorialType{_currentTutorialIndex}; }
    Task<> SetTutorialAfterFrame(TutorialType step);
    Task<> ShowAfterPause(TutorialType step);
    void Show(TutorialType step);
    void Postpone(TutorialType step);
    Task<> ResumePostponedSteps();
    std::optional<TutorialType> TakePostponedStep();

    void Clear();
    void Apply(const TutorialLayout& layout);
    void SetDim(bool alphaisZero);
    /// The step's own place for its bubble, unless that would cover a hole or a drag: items lie where the player left
    /// them.
    TutorialLayout::Place FreePlaceFor(const TutorialLayout& layout) const;
    void SetSpeech(const TutorialLayout::Speech& speech, TutorialLayout::Place place);
    void SetTopBubble(const std::string& descKey, bool isNormalPortrait);
    void SetTopMiddleBubble(const std::string& descKey, bool isNormalPortrait);
    void SetMiddleBubble(const std::string& descKey, bool isNormalPortrait);
    void SetBottomBubble(const std::string& descKey, bool isNormalPortrait);
    void SetBubble(eStateList state, Text& text, Image& portrait, const std::string& descKey, bool isNormalPortrait);
    void SetHand(const TutorialLayout::Hand& hand);
    void SetMoveHandLoop(Vec3 start, Vec3 end);

    std::optional<Transformer_Vector3> _moveHandTween;
    int _currentTutorialIndex = -1;
    std::optional<TutorialLayout> _shownLayout;
    /// The step that has been started and is not laid out yet.
    std::optional<TutorialType> _pendingStep;
    /// Oldest first.
    std::vector<TutorialType> _postponedSteps;
};

}  // namespace game
