#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/core/MonoSingleton.h"
#include "game/data/story/CutSceneInfo.h"

namespace game {

class CutSceneArticleUI;
class CutSceneBubbleUI;
class CutSceneFadeUI;
class CutSceneSelectDialogUI;
class CutSceneUI;
class DialogueSpeaker;

/// The scenery of one value of the table's `background` column.
struct CutSceneStage {
    int Stage = -1;
    Ref<Node> StageObject;
};

/// Where characters can stand on one stage.
struct CutSceneLocations {
    int CutSceneStage = -1;
    std::vector<Ref<Node>> Positions;
};

/// Plays a cutscene of the Cutscene table, shot by shot, on a stage with its own camera. Shot 1 only opens the scene,
/// and the shot without a successor only gives the closing fade. Moving on stops whatever the shot before was still
/// doing, and once the cutscene is ending nothing moves it any more.
class CutSceneManager : public MonoSingleton<CutSceneManager> {
public:
    static constexpr double BETWEEN_FADE_DURATION = 0.5;

    /// `onCutSceneEnd` runs once, whether the cutscene was watched, skipped, or could not be played.
    void StartCutScene(int cutSceneNumber, Action onCutSceneEnd);
    void GoToNextShot();
    /// For a choice. Unlike GoToNextShot it plays a shot that has no successor.
    void GoToShot(int nextOrder);
    void Skip();

    Ref<Camera> CutSceneCamera() const { return _cutSceneCamera; }
    void SetCamera(bool cutSceneOn);
    void ResetDatas();
    /// Empty while no cutscene plays.
    Ptr<const CutSceneShot> CurrentShot() const { return _currentShot; }

    /// Leaves the character out when the row gives it no place, or the tables or the pool cannot supply it.
    void AddCharacter(const CutSceneInfo::Info& sequence, int characterIdx, bool fadeIn);
    void RemoveCharacter(int characterIdx, bool fadeOut);
    /// The one on stage who spoke last; may be empty.
    Ref<DialogueSpeaker> GetCurrentSpeaker() const;
    void PlaySpeakerFeeling(int feelingIdx);

    Ref<CutSceneUI> _cutSceneUI;
    Ref<CutSceneFadeUI> _fadeUI;
    Ref<CutSceneBubbleUI> _bubbleUI;
    Ref<CutSceneArticleUI> _articleUI;
    Ref<CutSceneSelectDialogUI> _selectDialogUI;
    std::vector<Ref<DialogueSpeaker>> _characters;
    std::vector<CutSceneLocations> _locationsPerStage;
    std::vector<CutSceneStage> _stages;
    Ref<Camera> _cutSceneCamera;

protected:
    void Awake() override;
    void Start() override;

private:
    using Row = CutSceneInfo::Info;

    void SetFirstCutSceneInfo(int cutSceneNumber);
    Task<> InitCutSceneSequence();
    Task<> OnNextShot(Ptr<const CutSceneShot> shot);
    void SetCurrentCutSceneInfo(Ptr<const CutSceneShot> shot) { _currentShot = shot; }
    Task<> PlaySequence(Ptr<const Row> row, bool isMultipleSeq);
    Task<> PlayCameraEffect(int subType, float duration, bool isMultiplaSeq);
    Task<> PlayAnimationEffect(int subType);
    void SetBubbleDialog(const Row& row);
    void ShowSelection(const Row& row);
    void ShowArticle(const std::string& key);
    /// Ends the story where it would have gone on to this shot.
    void Finish(int nextOrder);
    Task<> EndCutScene();

    bool IsPlaying() const { return _currentShot && !_isEnding; }
    /// Empty when the story is over: there is no next shot, or only the closing one.
    Ptr<const CutSceneShot> PlayableNextShot() const;
    /// Stops the tasks of the running shot, and answers the token for those that follow.
    CancellationToken Supersede();
    void Report(const std::string& event, const std::string& attributionPrefix) const;

    void ShowStage(int background);
    /// False when the new shot's stage has no positions.
    bool ChangeCharacters(const Row& from, const Row& to);
    Ptr<const CutSceneLocations> LocationsOf(int background) const;
    Ref<DialogueSpeaker> SpeakerOf(int characterIdx) const;

    Ref<Camera> _mainCamera;
    int _currentCutSceneNumber = -1;
    Ptr<const CutSceneShot> _currentShot;
    Ptr<const Row> _currentShotFirstInfo;
    Ptr<const Row> _currentShotLastInfo;
    int _currentSpeakerIdx = -1;
    Action _onCutSceneEndEvent;
    bool _autoPlayNext = false;
    bool _isSkip = false;
    bool _isEnding = false;
    CancellationSource _shotTasks;
    Tween _shake;
};

}  // namespace game
