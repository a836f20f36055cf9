/*
 * Runs a cutscene as a chain of tasks. StartCutScene loads the opening shot, InitCutSceneSequence
 * sets the scene, and then GoToNextShot or GoToShot hands each following shot to OnNextShot, which
 * plays its rows in turn through PlaySequence. A row either waits for the player or, after a
 * camera effect, may set _autoPlayNext to move on unaided. The running tasks share the token of
 * _shotTasks, which Supersede cancels before a new shot or the ending takes over. Finish and Skip
 * both lead to EndCutScene, which restores the game view and calls back.
 */
#include "game/world/story/CutSceneManager.h"

#include "game/core/Debug.h"
#include "game/core/SoundManager.h"
#include "game/core/SpineConst.h"
#include "game/data/Metadata.h"
#include "game/online/AdjustManager.h"
#include "game/online/FirebaseManager.h"
#include "game/player/InfoManager.h"
#include "game/ui/DataStack_InGame.h"
#include "game/world/story/CutSceneArticleUI.h"
#include "game/world/story/CutSceneBubbleUI.h"
#include "game/world/story/CutSceneFadeUI.h"
#include "game/world/story/CutSceneSelectDialogUI.h"
#include "game/world/story/CutSceneUI.h"
#include "game/world/story/DialogueSpeaker.h"

namespace game {
namespace {

/// For a stage, a shot or a cutscene.
constexpr int kNone = -1;
constexpr int kOpeningShot = 1;
constexpr int kFacingFromTheRight = 2;
constexpr float kSkipFadeSeconds = 1;
constexpr float kShakeStrength = 0.5f;
constexpr double kShakeSeconds = 0.7;

// The numbers are the `sub_type` of a camera row, and EndCutScene reads the closing row the same
// way.
enum class CameraEffect : int { InFromBlack = 1, OutToBlack = 2, InFromWhite = 3, OutToWhite = 4, Shake = 5 };

/// By a row's `speaker_feeling`.
const std::map<int, std::string_view> kFeelingAnimations{
    {2, SpineConst::AnimKey_Happy},       {3, SpineConst::AnimKey_Sad},      {4, SpineConst::AnimKey_Anger},
    {5, SpineConst::AnimKey_Embarrassed}, {6, SpineConst::AnimKey_Surprise}, {7, SpineConst::AnimKey_Curious},
};

// `position` is an index into the row's `character_location` and also into the stage's Positions.
// The two lists can differ in length, so check it against Positions before use.
struct Placement {
    size_t position;
    int direction;
};

/// The first place that holds this index. Nobody (-1) stands for the empty places.
std::optional<Placement> PlaceOf(const CutSceneInfo::Info& row, int characterIdx) {
    const auto found = std::ranges::find(row.character_location, characterIdx);
    if (found == row.character_location.end()) return std::nullopt;
    const size_t i = found - row.character_location.begin();
    // The direction list may be shorter than the location list. With three locations and two
    // directions, a character at index 2 gets kAsSetUp.
    return Placement{i, i < row.character_direction.size() ? row.character_direction[i] : DialogueSpeaker::kAsSetUp};
}

/// Where the row puts a character of the cast.
std::optional<Placement> PlacementOf(const CutSceneInfo::Info& row, int characterIdx) {
    // Without this test, kNobody would match the first empty place and count as a character
    // standing there.
    if (characterIdx == DialogueSpeaker::kNobody) return std::nullopt;
    return PlaceOf(row, characterIdx);
}

bool IsInCast(const CutSceneInfo::Info& row, int characterIdx) {
    return std::ranges::count(row.character_idx, characterIdx) > 0;
}

bool OffersChoice(const CutSceneShot& shot) {
    return std::ranges::any_of(shot.Sequences, [](const auto& row) { return row->type == CutSceneType::Selection; });
}

}  // namespace

void CutSceneManager::Awake() {
    _cutSceneCamera->GetNode().SetActive(false);
    _mainCamera = Camera::Main();
}

void CutSceneManager::Start() {
    _cutSceneUI->SetActive(false);
    _fadeUI->SetActive(false);
    for (const auto& speaker : _characters) speaker->GetNode().SetActive(false);
    ShowStage(kNone);
}

void CutSceneManager::StartCutScene(int cutSceneNumber, Action onCutSceneEnd) {
    _onCutSceneEndEvent = std::move(onCutSceneEnd);
    // The last cutscene leaves _isEnding true, and with it IsPlaying would refuse every move of
    // this one.
    _autoPlayNext = _isSkip = _isEnding = false;
    SetFirstCutSceneInfo(cutSceneNumber);
    if (_currentShot) return InitCutSceneSequence().Forget();

    // The ending still runs, because it is what calls onCutSceneEnd. With no last row it skips the
    // closing fade.
    Debug::LogErrorFormat("Cutscene {} has no opening shot", cutSceneNumber);
    EndCutScene().Forget();
}

void CutSceneManager::SetFirstCutSceneInfo(int cutSceneNumber) {
    _currentCutSceneNumber = cutSceneNumber;
    _currentShot = Metadata::CutScene.GetShot(cutSceneNumber, kOpeningShot);
    _currentShotFirstInfo = _currentShot ? _currentShot->Sequences.at(0) : nullptr;
    // Looked up now and kept apart from _currentShot, since EndCutScene needs it after ResetDatas
    // has cleared the shot.
    _currentShotLastInfo = _currentShot ? Metadata::CutScene.GetLastShot(cutSceneNumber) : nullptr;
}

Task<> CutSceneManager::InitCutSceneSequence() {
    const CancellationToken token = Supersede();
    Report("CUTSCENE_STARTED", "aj_cutscene_started_");
    _selectDialogUI->SetActive(false);
    _selectDialogUI->Reset();
    _cutSceneUI->SetInteractableNextButton(true);
    // The _autoPlayNext that this row may set is not read here; the method goes on by itself after
    // the pause below.
    co_await PlaySequence(_currentShotFirstInfo, false);

    // The stage, cast and camera change only once the opening row has played, so an opening fade
    // out hides the switch.
    _bubbleUI->FadeOut();
    _articleUI->SetActive(false);
    SoundManager::Instance()->Play("BGM_Cutscene", SoundType::BGM);
    const Row& opening = *_currentShotFirstInfo;
    ShowStage(opening.background);
    for (const int characterIdx : opening.character_idx) AddCharacter(opening, characterIdx, false);
    SetCamera(true);
    DataStack_InGame::Current()->SetActiveInGameUI(false);
    _cutSceneUI->SetActive(true);

    // Skipping during this pause cancels the token, so the call below is not reached.
    co_await Delay(BETWEEN_FADE_DURATION, token);
    GoToNextShot();
}

void CutSceneManager::GoToNextShot() {
    if (!IsPlaying()) return;
    // If shot 3 leads to shot 4 and shot 4 has no successor, shot 4 is not played: the story
    // finishes here, and the last row supplies the closing fade.
    if (const auto next = PlayableNextShot()) return OnNextShot(next).Forget();
    Finish(_currentShot->NextOrder);
}

void CutSceneManager::GoToShot(int nextOrder) {
    if (!IsPlaying()) return;
    const auto shot = nextOrder == kNone ? nullptr : Metadata::CutScene.GetShot(_currentCutSceneNumber, nextOrder);
    if (!shot) return Finish(nextOrder);
    // ShowSelection switched this button off; the choice is made, so tapping onwards works again.
    _cutSceneUI->SetInteractableNextButton(true);
    OnNextShot(shot).Forget();
}

Ptr<const CutSceneShot> CutSceneManager::PlayableNextShot() const {
    const auto next = Metadata::CutScene.GetShot(_currentCutSceneNumber, _currentShot->NextOrder);
    return next && next->NextOrder != kNone ? next : nullptr;
}

// A cancelled source stays cancelled, so a new one is needed for the next tasks. Tokens already
// handed out still belong to the old source, which is how older tasks learn that they are
// outdated.
CancellationToken CutSceneManager::Supersede() {
    _shotTasks.Cancel();
    _shotTasks = {};
    return _shotTasks.Token();
}

Task<> CutSceneManager::OnNextShot(Ptr<const CutSceneShot> shot) {
    Supersede();
    // The first row of a shot speaks for its stage and cast; those of later rows are not compared.
    const Row& from = *_currentShot->Sequences.at(0);
    const Row& to = *shot->Sequences.at(0);
    // A choice answers the last line, which so stays in view.
    if (!OffersChoice(*shot)) _bubbleUI->FadeOut();
    if (from.background != to.background) ShowStage(to.background);
    SetCurrentCutSceneInfo(shot);
    // Without positions the rows are not played. The shot is already the current one, so the next
    // GoToNextShot continues from it.
    if (!ChangeCharacters(from, to)) co_return;

    // Rows run strictly one after another. The flag tells a camera effect that other rows share
    // the shot.
    for (const auto& row : shot->Sequences) co_await PlaySequence(row, shot->Sequences.size() > 1);
    if (_autoPlayNext) GoToNextShot();
}

// When the shot is superseded, the effects end with OperationCanceled, which ends their callers too.
Task<> CutSceneManager::PlaySequence(Ptr<const Row> row, bool isMultipleSeq) {
    _articleUI->SetActive(false);
    // Cleared for each row, so the last row alone decides whether the shot moves on by itself.
    _autoPlayNext = false;
    switch (row->type) {
        case CutSceneType::Dialog:
        case CutSceneType::Emoji:
            SetBubbleDialog(*row);
            _bubbleUI->SetPosition(GetCurrentSpeaker());
            PlaySpeakerFeeling(row->speaker_feeling);
            break;
        case CutSceneType::OutBubble_Left:
        case CutSceneType::OutBubble_Right:
        case CutSceneType::OutBubble_Center: SetBubbleDialog(*row); break;
        case CutSceneType::Selection: ShowSelection(*row); break;
        case CutSceneType::CameraEffect:
            co_await PlayCameraEffect(row->sub_type, row->effect_duration, isMultipleSeq);
            break;
        case CutSceneType::AnimationEffect: co_await PlayAnimationEffect(row->sub_type); break;
        case CutSceneType::Article: ShowArticle(row->dialog_key); break;
    }
}

Task<> CutSceneManager::PlayCameraEffect(int subType, float duration, bool isMultiplaSeq) {
    // Taken before the first wait. By the time an effect ends, _shotTasks may already be the
    // source of another shot, and its token would not show the cancellation.
    const CancellationToken token = _shotTasks.Token();
    switch (const CameraEffect effect{subType}) {
        case CameraEffect::InFromBlack:
        case CameraEffect::InFromWhite:
            co_await _fadeUI->FadeInAsync(effect == CameraEffect::InFromBlack, duration);
            break;
        case CameraEffect::OutToBlack:
        case CameraEffect::OutToWhite:
            co_await _fadeUI->FadeOutAsync(effect == CameraEffect::OutToBlack, duration);
            // Keeps the screen covered for a moment before the next shot can uncover it.
            co_await Delay(BETWEEN_FADE_DURATION, token);
            break;
        case CameraEffect::Shake:
            // A shake that began in the middle of another would leave the camera off centre.
            _shake.Complete();
            _shake = TweenShakePosition(_cutSceneCamera->GetNode(), kShakeStrength, kShakeSeconds);
            // In a shot with several rows the shaking goes on while the next row plays; alone, it
            // holds the shot until it is over.
            if (!isMultiplaSeq) co_await _shake;
            break;
        // Any other sub type is a plain pause of the row's duration.
        default: co_await Delay(duration, token);
    }
    // The fades and the shake are not given the token, so a superseded effect is stopped here,
    // before it can set _autoPlayNext for a shot that is not its own.
    token.ThrowIfCancelled();
    // A lone effect always moves on. Among several rows it does so only when the story has no
    // playable shot left, and otherwise the player taps.
    _autoPlayNext = !isMultiplaSeq || !PlayableNextShot();
}

Task<> CutSceneManager::PlayAnimationEffect(int /*subType*/) {
    co_await NextFrame(_shotTasks.Token());
}

void CutSceneManager::SetBubbleDialog(const Row& row) {
    // Must be set first: PlaySequence then places the bubble and plays the feeling through
    // GetCurrentSpeaker, which reads this index.
    _currentSpeakerIdx = row.speaker_idx;
    _bubbleUI->SetSpeechBubble(row.type, row.sub_type, row.dialog_key, row.speaker_idx);
    // A line without a speaker takes the facing of the first empty place.
    if (const auto place = PlaceOf(row, row.speaker_idx)) _bubbleUI->Flip(place->direction == kFacingFromTheRight);
    _bubbleUI->SetActive(true);
    _bubbleUI->FadeIn();
}

void CutSceneManager::ShowSelection(const Row& row) {
    // The player has to choose, since tapping onwards would pass the choice by. GoToShot turns the
    // button on again.
    _cutSceneUI->SetInteractableNextButton(false);
    _selectDialogUI->Setup(row);
    _selectDialogUI->SetActive(true);
}

void CutSceneManager::ShowArticle(const std::string& key) {
    // The page before this one may still be closing.
    _articleUI->FinishClosing();
    _articleUI->SetArticle(key);
    _articleUI->SetActive(true);
}

void CutSceneManager::Skip() {
    if (!IsPlaying()) return;
    Report("CUTSCENE_SKIPPED", "aj_cutscene_skipped_");
    _isSkip = true;
    EndCutScene().Forget();
}

void CutSceneManager::Finish(int nextOrder) {
    // kNone is a regular ending. A number that names no shot is logged, but the cutscene ends in
    // the same way, so the callback still comes.
    if (nextOrder != kNone && !Metadata::CutScene.GetShot(_currentCutSceneNumber, nextOrder)) {
        Debug::LogErrorFormat("Cutscene {} has no shot {}", _currentCutSceneNumber, nextOrder);
    }
    Report("CUTSCENE_ENDED", "aj_cutscene_ended_");
    EndCutScene().Forget();
}

Task<> CutSceneManager::EndCutScene() {
    // Set before the first wait, so taps and a second Skip during the fade are refused by
    // IsPlaying.
    _isEnding = true;
    Supersede();
    // Skipping can happen in full view, so the screen is covered before the scene is taken apart.
    // An ending reached by playing adds no cover of its own.
    if (_isSkip) co_await _fadeUI->FadeOutAsync(true, kSkipFadeSeconds);

    DataStack_InGame::Current()->SetActiveInGameUI(true);
    _cutSceneUI->SetActive(false);
    _bubbleUI->SetActive(false);
    _articleUI->SetActive(false);
    _selectDialogUI->SetActive(false);
    for (const auto& speaker : _characters) speaker->Reset();
    // From here CurrentShot is empty, although the closing fade is still to come.
    ResetDatas();
    InfoManager::Instance()->UserData->FinishCutScene();

    // Takes no token, so a later Supersede cannot cut the ending short.
    co_await Delay(BETWEEN_FADE_DURATION);
    SetCamera(false);
    ShowStage(kNone);
    if (const auto closing = _currentShotLastInfo) {
        // Sub type 1 uncovers from black, and any other number from white.
        const bool isBlack = CameraEffect{closing->sub_type} == CameraEffect::InFromBlack;
        co_await _fadeUI->FadeInAsync(isBlack, closing->effect_duration);
    }
    // The member is emptied before the call, so the callback cannot run twice, and one stored
    // during the call is not lost.
    if (const Action onEnd = std::exchange(_onCutSceneEndEvent, {})) onEnd();
    _fadeUI->SetActive(false);
}

void CutSceneManager::ResetDatas() {
    _currentShot = nullptr;
    _currentCutSceneNumber = kNone;
}

void CutSceneManager::SetCamera(bool cutSceneOn) {
    if (_mainCamera) _mainCamera->GetNode().SetActive(!cutSceneOn);
    _cutSceneCamera->GetNode().SetActive(cutSceneOn);
}

// Reads the number of the running cutscene, so it has to be called before ResetDatas sets that to
// -1. For cutscene 12 the prefix "aj_cutscene_ended_" gives "aj_cutscene_ended_12".
void CutSceneManager::Report(const std::string& event, const std::string& attributionPrefix) const {
    const auto player = InfoManager::Instance();
    FirebaseManager::LogEvent(event, {{"CUTSCENE_IDX", _currentCutSceneNumber},
                                      {"LEVEL", std::to_string(player->UserData->GetLevel())},
                                      {"WAVE_IDX", std::to_string(player->Quest->GetCurrentQuestWaveIndex())}});
    AdjustManager::LogEvent(attributionPrefix + std::to_string(_currentCutSceneNumber));
}

void CutSceneManager::ShowStage(int background) {
    // Shows the match and hides the rest in one pass, so a number that no stage carries leaves the
    // scene bare.
    for (const CutSceneStage& stage : _stages) stage.StageObject->SetActive(stage.Stage == background);
}

// With a cast of 3 and 5 followed by 5 and 8, character 3 fades out, 8 fades in, and 5 stays. The
// last loop then gives everyone in the new cast their place, which is what moves 5.
bool CutSceneManager::ChangeCharacters(const Row& from, const Row& to) {
    for (const int characterIdx : from.character_idx) {
        if (!IsInCast(to, characterIdx)) RemoveCharacter(characterIdx, true);
    }
    for (const int characterIdx : to.character_idx) {
        if (!IsInCast(from, characterIdx)) AddCharacter(to, characterIdx, true);
    }
    // Nobody needs a place, so missing positions do not matter and the shot may play.
    if (to.background == kNone || to.character_idx.empty()) return true;

    const auto locations = LocationsOf(to.background);
    if (!locations) return false;
    for (const int characterIdx : to.character_idx) {
        const auto place = PlacementOf(to, characterIdx);
        const Ref<DialogueSpeaker> speaker = SpeakerOf(characterIdx);
        // A character that cannot be placed is passed over and does not hold up the others.
        if (!place || !speaker || place->position >= locations->Positions.size()) continue;
        speaker->SetPosition(locations->Positions[place->position]->Position());
        speaker->SetDirection(place->direction);
    }
    return true;
}

void CutSceneManager::AddCharacter(const Row& sequence, int characterIdx, bool fadeIn) {
    if (sequence.background == kNone) return;
    const auto locations = LocationsOf(sequence.background);
    const auto place = PlacementOf(sequence, characterIdx);
    if (!locations || !place || !Metadata::Character.GetInfo(characterIdx)) return;

    // Takes the first speaker that is hidden or already plays this character, so the order of
    // _characters decides which one is used.
    const auto speaker = std::ranges::find_if(_characters, [&](const auto& candidate) {
        return !candidate->GetNode().ActiveInHierarchy() || candidate->CharacterIdx() == characterIdx;
    });
    // Both tests must come before the speaker and the position are used below.
    if (speaker == _characters.end() || place->position >= locations->Positions.size()) {
        return Debug::LogErrorFormat("Stage {} has no room for character {}", sequence.background, characterIdx);
    }
    (*speaker)->SetDialogueSpeaker(characterIdx, locations->Positions[place->position]->Position(), place->direction);
    (*speaker)->SetActive(true, fadeIn);
}

void CutSceneManager::RemoveCharacter(int characterIdx, bool fadeOut) {
    if (const Ref<DialogueSpeaker> speaker = SpeakerOf(characterIdx)) speaker->SetActive(false, fadeOut);
}

Ptr<const CutSceneLocations> CutSceneManager::LocationsOf(int background) const {
    const auto found = std::ranges::find(_locationsPerStage, background, &CutSceneLocations::CutSceneStage);
    // The answer points into _locationsPerStage itself, so it holds only while that vector is left
    // unchanged.
    if (found != _locationsPerStage.end()) return &*found;
    Debug::LogErrorFormat(
        "[{0}]에 해당하는 배경 위치 정보가 없습니다. Scene_Cutscen -> CutSceneManager에서 확인해주세요.", background);
    return nullptr;
}

Ref<DialogueSpeaker> CutSceneManager::SpeakerOf(int characterIdx) const {
    for (const auto& speaker : _characters) {
        // A hidden speaker does not count, even if it still carries the index.
        if (speaker->GetNode().ActiveInHierarchy() && speaker->CharacterIdx() == characterIdx) return speaker;
    }
    return nullptr;
}

Ref<DialogueSpeaker> CutSceneManager::GetCurrentSpeaker() const {
    return SpeakerOf(_currentSpeakerIdx);
}

void CutSceneManager::PlaySpeakerFeeling(int feelingIdx) {
    const Ref<DialogueSpeaker> speaker = GetCurrentSpeaker();
    if (!speaker) return;
    const auto feeling = kFeelingAnimations.find(feelingIdx);
    // A number outside the map, such as 1, puts the speaker back to idle, so the feeling of an
    // earlier line does not linger; 4 plays AnimKey_Anger.
    if (feeling == kFeelingAnimations.end()) return speaker->PlayIdleAnimation();
    speaker->PlayAnimation(feeling->second);
}

}  // namespace game
