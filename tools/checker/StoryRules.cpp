// Characters and cutscenes.

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

using Step = CutSceneInfo::Info;

// The story and the fade directions that the checks below look for. The directions are values of
// sub_type and mean a fade only on a CameraEffect step.
constexpr int kOpeningStory = 1;
constexpr int kFadeIn = 1;
constexpr int kFadeOut = 2;

bool IsBubble(const Step& step) {
    // Relies on the order of the enum: whatever is declared between these two types counts as a
    // bubble.
    return step.type >= CutSceneType::Dialog && step.type <= CutSceneType::OutBubble_Center;
}

bool IsFade(const Step& step, int direction) {
    return step.type == CutSceneType::CameraEffect && step.sub_type == direction;
}

Ptr<const CutSceneShot> ShotOf(const Step& step, int order) {
    // The result is tested like a pointer: it is empty when the cutscene has no shot of that
    // order.
    return Metadata::CutScene.GetShot(step.cutscene_number, order);
}

// Counts over all rows of the shot, not just the one that the row check names, so the caller runs
// it once for each shot.
void CheckShot(RowCheck& row, const CutSceneShot& shot) {
    const auto bubbles = std::ranges::count_if(shot.Sequences, [](const auto& step) { return IsBubble(*step); });
    const auto options =
        std::ranges::count_if(shot.Sequences, [](const auto& step) { return step->type == CutSceneType::Selection; });
    row.Require(bubbles <= 1, "type", "a shot's second bubble would hide the first at once");
    row.Require(options == 0 || options == 2, "type", "a choice has two options");
}

void CheckStep(RowCheck row, const Step& step) {
    const auto isCharacter = [](int idx) { return Metadata::Character.infos.Contains(idx); };
    row.Require(step.type >= CutSceneType::Dialog && step.type <= CutSceneType::Article, "type", "is unknown");
    row.Require(std::ranges::all_of(step.character_idx, isCharacter), "character_idx", "there is no such character");
    // A speaker of -1 passes as nobody; any other number must be a known character.
    row.Require(step.speaker_idx == -1 || isCharacter(step.speaker_idx), "speaker_idx", "there is no such character");
    // Directions go with places, not with the cast, so these two columns must be equally long. The
    // cast may be shorter: characters 3 and 5 with places 0, 3, 5 pass if there are three
    // directions.
    row.SameLength("character_direction", step.character_direction.size(), step.character_location.size());
    for (const int character : step.character_idx) {
        row.Require(ListContains(step.character_location, character), "character_location",
                    "leaves one of the cast without a place");
    }
    if (IsBubble(step) || step.type == CutSceneType::Selection)
        row.Require(step.dialog_key != kNoText, "dialog_key", "is empty");
    // A next_order of -1 leads nowhere and needs no shot.
    row.Require(step.next_order == -1 || ShotOf(step, step.next_order), "next_order", "there is no such shot");

    const auto shot = ShotOf(step, step.order);
    // Only the first row of a shot triggers the check of the whole. Otherwise a faulty shot of
    // three rows would be reported three times. The shot needs no test for being empty, since this
    // step is part of it.
    if (shot->Sequences.front()->key == step.key) CheckShot(row, *shot);
}

/// The stage is set up and taken down behind a black screen.
void CheckOpeningStory(Findings& findings) {
    const auto& table = Metadata::CutScene;
    const auto first = FirstRowWhere(
        table.infos, [](const Step& step) { return step.cutscene_number == kOpeningStory && step.order == 1; });
    // A finding has to name some row, so row 1 stands in when there is no first shot. The return
    // below matters, because everything after it reads that row.
    RowCheck row(findings, table, first ? first->key : 1);
    if (!row.Require(static_cast<bool>(first), "order", "the opening story has no first shot")) return;
    row.Require(IsFade(*first, kFadeOut) && first->background != -1, "type",
                "the story opens by fading out onto a stage");
    // The tests that follow are ordered so that a missing second shot gives a finding and is not
    // read.
    const auto second = ShotOf(*first, first->next_order);
    row.Require(second && second->Sequences.size() == 1 && IsFade(*second->Sequences.front(), kFadeIn), "next_order",
                "must lead to a shot that only fades in");

    // The last row is not a shot to be watched: it holds the closing fade. The shots that really
    // end the story are those whose next_order leads to it.
    const auto last = table.GetLastShot(kOpeningStory);
    RowCheck(findings, table, last->key)
        .Require(last->next_order == -1 && last->sub_type == kFadeIn && last->effect_duration > 0, "next_order",
                 "the last row ends the story and gives the closing fade");
    // Looks at every row that leads to the last one, so if choices split the story, each of its
    // endings must fade out.
    for (const auto& [key, step] : table.infos) {
        if (step.cutscene_number != kOpeningStory || step.next_order != last->order) continue;
        RowCheck(findings, table, key)
            .Require(IsFade(*ShotOf(step, step.order)->Sequences.back(), kFadeOut), "type",
                     "the last shot that plays must end by fading out");
    }
}

}  // namespace

void CheckStory(Findings& findings) {
    const auto& presets = Metadata::CharacterPreset;
    // Preset 0 is required even if no character refers to it.
    RowCheck(findings, presets, 0).Require(presets.infos.Contains(0), "idx", "the default look is missing");
    for (const auto& [key, character] : Metadata::Character.infos) {
        RowCheck(findings, Metadata::Character, key)
            .Require(presets.infos.Contains(character.preset_idx), "preset_idx", "there is no such preset");
    }
    // Each step gets a row check of its own, so its findings carry its key.
    for (const auto& [key, step] : Metadata::CutScene.infos) CheckStep({findings, Metadata::CutScene, key}, step);
    CheckOpeningStory(findings);
}

}  // namespace game::checker
