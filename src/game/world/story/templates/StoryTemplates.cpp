#include "game/world/story/templates/StoryTemplates.h"

#include "engine/render/SpriteRenderer.h"
#include "game/ui/kit/Kit.h"
#include "game/world/characters/CatRig.h"
#include "game/world/characters/CharacterBehaviour.h"
#include "game/world/characters/CharacterBehaviourManager.h"
#include "game/world/characters/CharacterGuestManage.h"
#include "game/world/story/CutSceneManager.h"
#include "game/world/story/DialogueSpeaker.h"
#include "game/world/story/templates/CutSceneScreens.h"

namespace game {
namespace {

/// The scene stays loaded, so its stage lies far from the map.
constexpr Vec3 kTheatrePosition{1000, 0, 0};
/// By the table's `background`, from 1. Each is larger than the screen by as much as the camera shakes.
constexpr std::array kStagePictures{"story_stage_lane", "story_stage_parlour", "story_stage_memory"};
/// By the index in `character_location`: two for a pair, then three for a trio.
constexpr std::array kStandingPlaces{-2.4f, 2.4f, -3.45f, -0.05f, 3.35f};
constexpr float kFloorHeight = -5.0f;
constexpr int kCastSize = 5;
constexpr float kSpeakerScale = 1.12f;

void AddStages(Node& theatre, CutSceneManager& manager) {
    std::vector<Ref<Node>> places;
    for (const float x : kStandingPlaces)
        places.emplace_back(theatre.AddChild("Place").SetLocalPosition(x, kFloorHeight));

    int number = 0;
    for (const char* picture : kStagePictures) {
        Node& stage = theatre.AddChild(picture);
        stage.Add<SpriteRenderer>(Sprite::Named(picture));
        manager._stages.push_back({++number, stage});
        manager._locationsPerStage.push_back({number, places});
    }
}

void AddSpeakers(Node& theatre, CutSceneManager& manager) {
    // The rig looks left, but a speaker as set up stands on the left and must look right.
    Node& pool = theatre.AddChild("Speakers").SetLocalScale({-1, 1, 1});
    for (int i = 1; i <= kCastSize; ++i) {
        Node& speaker = pool.AddChild("Speaker").SetLocalScale(kSpeakerScale);
        CatRig::AddToWorld(speaker, i);
        manager._characters.emplace_back(speaker.Add<DialogueSpeaker>());
    }
}

void BuildGuest(Node& root) {
    CatRig::AddToWorld(root);
    root.Add<CharacterBehaviour>();
}

}  // namespace

void BuildCutSceneScene(Node& root) {
    auto& manager = root.AddChild("CutSceneManager").Add<CutSceneManager>();
    Node& theatre = root.AddChild("Theatre").SetLocalPosition(kTheatrePosition);
    auto& camera = theatre.AddChild("CutSceneCamera").Add<Camera>();
    camera.isMain = false;
    camera.stage = theatre;
    camera.backgroundColor = Color::Black();
    manager._cutSceneCamera = camera;

    AddStages(theatre, manager);
    AddSpeakers(theatre, manager);
    AddCutSceneScreens(root, manager);
}

void AddCafeGuests(Node& root) {
    Node& guests = root.AddChild("Guests");
    guests.Add<CharacterBehaviourManager>();
    guests.Add<CharacterGuestManage>();
}

void RegisterStoryTemplates() {
    kit::Register(CharacterGuestManage::kGuestTemplate, BuildGuest);
}

}  // namespace game
