/*
 * Builds the world's node tree from the tables in MapLayout: ground, scenery, areas with their
 * spots, cats, quest mark and camera. Positions in the tables are map pixels and pass through
 * ToWorld, while draw orders come from a piece's plane or its height on the map. Each spot holds
 * its ruined and its restored look as two child nodes, and adds callbacks that play the shared
 * sparkle and fade in its cats when it changes. The sparkle is therefore made before the areas,
 * and the ground before the camera that is bounded by it.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/player/InfoManager.h"
#include "game/ui/kit/Kit.h"
#include "game/world/areas/AreaManager.h"
#include "game/world/areas/AreaObject.h"
#include "game/world/areas/AreaQuestIcon.h"
#include "game/world/areas/CoveredWorldCuller.h"
#include "game/world/areas/DepthSorter.h"
#include "game/world/areas/QuestObject.h"
#include "game/world/areas/Scene_InGame_CameraManage.h"
#include "game/world/characters/AutoSkinChanger.h"
#include "game/world/characters/CatRig.h"
#include "game/world/characters/CharacterPatrolManage.h"
#include "game/world/templates/AmbientMotion.h"
#include "game/world/templates/MapLayout.h"
#include "game/world/templates/WorldTemplates.h"

namespace game {
namespace {

using MapLayout::Plane;

// A hundred map pixels make one world unit, for sprites' places and world canvases alike.
constexpr float kPixelsPerUnit = 100;
// The orders of standing things lie between these.
constexpr int kGroundOrder = -9000, kFlatOrder = -8000, kAirOrder = 8000;

// Orthographic sizes: a smaller one shows less of the map. The opening size has to lie between the
// other two, which become the zoom limits.
constexpr float kNearestSize = 7, kOpeningSize = 12, kFarthestSize = 23;
constexpr float kSizePerPinchPixel = 0.012f;
constexpr float kCatScale = 0.44f, kCatSpeed = 0.7f;
// Together these make 2 seconds, the same as the duration of the stars, so a cat is fully visible
// just as the stars stop coming.
constexpr double kCatArrivalDelay = 1.6, kCatArrivalSeconds = 0.4;

/// The middle of the map is the world's origin.
Vec3 ToWorld(Vec2 place) {
    // Map y grows downwards and world y upwards, hence the -1. A place 100 pixels right of the
    // middle and 50 below it becomes (1, -0.5, 0).
    return {(place - MapLayout::kSize / 2.0f) * Vec2(1, -1) / kPixelsPerUnit, 0};
}

std::vector<Ref<SpriteRenderer>> AddPieces(Node& parent, const std::vector<MapLayout::Piece>& pieces) {
    std::vector<Ref<SpriteRenderer>> sprites;
    // Kept across pieces on purpose of order: a piece on any plane other than Flat, Air or
    // Standing takes the order of the last standing place before it, so the sequence in the layout
    // matters. It is 0 until a standing place has come.
    int standingOrder = 0;
    for (const MapLayout::Piece& piece : pieces) {
        for (const MapLayout::Place& place : piece.places) {
            const Vec3 position = ToWorld({place.x, place.y});
            if (piece.plane == Plane::Standing) standingOrder = DepthSorter::OrderAt(position.y);
            const int order = piece.plane == Plane::Flat  ? kFlatOrder
                              : piece.plane == Plane::Air ? kAirOrder
                                                          : standingOrder;

            // The sign of a place's scale only says whether it is mirrored: -0.8 gives a scale of
            // 0.8 and a flipped sprite.
            Node& node = parent.AddChild(piece.sprite).SetLocalPosition(position).SetLocalScale(std::abs(place.scale));
            auto& sprite = node.Add<SpriteRenderer>(Sprite::Named(piece.sprite), order);
            sprite.flipX = place.scale < 0;
            // A standing piece is placed by its foot, the same point its depth order is taken
            // from.
            if (piece.plane == Plane::Standing) sprite.pivot = Anchor::Bottom;
            AddAmbientMotion(node, piece.motion);
            sprites.emplace_back(sprite);
        }
    }
    return sprites;
}

void AddCat(Node& parent, const MapLayout::Stroll& stroll) {
    // The cat starts on the last point of its route, so a route needs at least one point.
    Node& node = parent.AddChild("Cat").SetLocalPosition(ToWorld(stroll.route.back())).SetLocalScale(kCatScale);
    CatRig::AddToWorld(node);
    node.Add<AutoSkinChanger>().PresetIdx = stroll.preset;
    // A cat moves, so it gets a sorter of its own instead of the fixed order that the pieces
    // receive.
    node.Add<DepthSorter>();
    auto& patrol = node.Add<CharacterPatrolManage>();
    patrol.m_fSpeed = kCatSpeed;
    patrol.m_pStartPos = node.LocalPosition();
    for (const Vec2& point : stroll.route) patrol.m_pPositionList.push_back(ToWorld(point));
}

// A spot passes its own name and gets the cats tied to it; BuildWorld passes an empty view for
// those tied to none. A stroll that names an unknown spot gets no cat.
void AddCats(Node& parent, std::string_view drawnBy) {
    for (const MapLayout::Stroll& stroll : MapLayout::Strolls()) {
        if (stroll.drawnBy == drawnBy) AddCat(parent, stroll);
    }
}

/// The cats whom a spot draws arrive once its dust has settled.
void FadeInCats(const Node& look) {
    for (const Ref<SkeletonAnimation>& cat : look.GetComponentsInChildren<SkeletonAnimation>(true)) {
        // Holds its own reference to the cat, since the tween calls it long after this loop has
        // ended.
        const auto setAlpha = [cat](float alpha) { cat->GetSkeleton().SetAlpha(alpha); };
        // Hides the cat at once; otherwise it would stand in full view during the tween's delay.
        setAlpha(0);
        Tween(*cat, kCatArrivalSeconds, setAlpha).SetDelay(kCatArrivalDelay);
    }
}

/// A canvas in the world, measured in the map's pixels.
Node& AddWorldCanvas(Node& parent, std::string name) {
    // The scale lets kit sizes be given in map pixels: a width of 252 comes out as 2.52 units.
    Node& node = parent.AddChild(std::move(name)).SetLocalScale(1 / kPixelsPerUnit);
    node.Add<Canvas>(0, CanvasSpace::World);
    return node;
}

/// A cloud of dust as the ruin lifts, and stars while the spot comes to life. One effect serves all spots.
Node& AddRestorationSparkle(Node& parent) {
    Node& node = AddWorldCanvas(parent, "RestorationSparkle");
    kit::Burst(node, "Dust", kit::Bits::Puffs, 300, {0, -100});
    // At 32 a second for 2 seconds, one run gives about 64 stars, the last of which are gone by
    // 3.2 seconds.
    kit::Group(node, "Stars", {0, -100, 0, 0})
        .Add<ParticleSystem>(ParticleSettings{.sprites = {Sprite::Named("fx_star"), Sprite::Named("fx_spark")},
                                              .colors = {kit::kHoney, kit::kWhite, kit::kCream},
                                              .rate = 32,
                                              .duration = 2,
                                              .lifetime = {0.7f, 1.2f},
                                              .speed = {60, 180},
                                              .direction = {50, 130},
                                              .area = {380, 280},
                                              .size = {26, 58},
                                              .spin = {-120, 120},
                                              .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0.4f}}});
    return node.SetActive(false);
}

QuestObject& AddSpot(Node& area, const MapLayout::Spot& layout, Ref<Node> sparkle) {
    Node& node = area.AddChild(layout.name);
    auto& spot = node.Add<QuestObject>();
    spot.Before = node.AddChild("Before");
    spot.BeforeSprites = AddPieces(*spot.Before, layout.ruined);
    spot.After = node.AddChild("After").SetActive(false);
    spot.AfterSprites = AddPieces(*spot.After, layout.restored);
    // The cats are children of the restored look, so they stay hidden as long as it does.
    AddCats(*spot.After, layout.name);
    spot.QuestMark = node.AddChild("QuestMark").SetLocalPosition(ToWorld(layout.mark));
    // Switching the effect off and on restarts it even if it is still playing at another spot, and
    // it is moved while off. The place is worked out now and stored, because the layout is gone
    // once BuildWorld returns.
    spot.changing.Add(
        [sparkle, place = ToWorld(layout.mark)] { sparkle->SetActive(false).SetPosition(place).SetActive(true); });
    spot.changing.Add([look = spot.After] { FadeInCats(*look); });
    return spot;
}

void AddArea(Node& parent, const MapLayout::Area& layout, Node& sparkle) {
    auto& area = parent.AddChild(layout.name).Add<AreaObject>();
    area.AreaName = layout.name;
    for (const MapLayout::Spot& spotLayout : layout.spots) {
        QuestObject& spot = AddSpot(area.GetNode(), spotLayout, sparkle);
        area.QuestObjects.emplace_back(spot);
        spot.AreaName = area.AreaName;
        // Taken after the spot is appended, so the orders start at 1; OpeningPlace subtracts 1 to
        // get back to the index.
        spot.questOrder = static_cast<int>(area.QuestObjects.size());
    }
}

AreaQuestIcon& AddQuestMark(Node& parent) {
    Node& node = AddWorldCanvas(parent, "QuestMarkCanvas");
    node.Add<GraphicRaycaster>();
    // The pop and the bob each get a node of their own, so that the two motions add up instead of
    // overwriting each other. The bubble's centre is 144 up and it is 288 high, which puts its
    // lower edge on the mark's position.
    Node& spring = kit::PopIn(kit::Group(node, "Spring", {}));
    Node& bubble =
        kit::Picture(kit::Bob(kit::Group(spring, "Bob", {}), 14), "QuestBubble", "housing_mark", {0, 144, 252, 288})
            .GetNode();
    auto& mark = node.Add<AreaQuestIcon>();
    mark._button = kit::MakeButton(bubble);
    mark._questThumbnail = kit::Icon(bubble, "Spot", "", {0, 22, 162, 162});
    kit::Icon(bubble, "Hammer", "housing_hammer", {96, -52, 96, 96});
    return mark;
}

/// The game opens on the spot that is to be restored next, or on the front door when all are.
Vec3 OpeningPlace(const std::vector<MapLayout::Area>& areas) {
    // There may be no current quest. That, an unknown category or an order outside 1 to the number
    // of spots all lead to the fallback below.
    const auto quest = InfoManager::Instance()->OutGameQuest->GetCurrentQuest();
    for (const MapLayout::Area& area : areas) {
        if (!quest || quest->category != area.name || quest->order < 1 || quest->order > std::ssize(area.spots))
            continue;
        return ToWorld(area.spots.at(static_cast<size_t>(quest->order - 1)).mark);
    }
    // Needs a first area with at least one spot; at() throws otherwise.
    return ToWorld(areas.at(0).spots.at(0).mark);
}

void AddCamera(Node& parent, SpriteRenderer& ground, Vec3 place) {
    Node& node = parent.AddChild("Camera");
    auto& camera = node.Add<Camera>();
    camera.orthographicSize = kOpeningSize;
    camera.farClipPlane = Scene_InGame_CameraManage::kFarClipPlane;
    node.Add<CoveredWorldCuller>();
    auto& manage = node.Add<Scene_InGame_CameraManage>();
    manage.spriteBounds = ground;
    manage.orthoZoomSpeed = kSizePerPinchPixel;
    manage.m_fMinZoomValue = kNearestSize;
    manage.m_fMaxZoomValue = kFarthestSize;
    // Comes last, once the bounds, the size and the zoom limits are in place.
    manage.SetCameraPosition(place);
}

}  // namespace

void BuildWorld(Node& root) {
    auto& ground = root.AddChild("Ground").Add<SpriteRenderer>(Sprite::Named(MapLayout::kGround), kGroundOrder);
    // Sized with the same scale as ToWorld, so the ground spans exactly the places that lie on the
    // map.
    ground.size = MapLayout::kSize / kPixelsPerUnit;
    AddPieces(root.AddChild("Scenery"), MapLayout::Scenery());

    const std::vector<MapLayout::Area> layout = MapLayout::Areas();
    Node& areas = root.AddChild("Areas");
    Node& sparkle = AddRestorationSparkle(root);
    for (const MapLayout::Area& area : layout) AddArea(areas, area, sparkle);
    // One quest mark serves the whole map; the manager is added once all areas hang below its
    // node.
    areas.Add<AreaManager>()._areaQuestIcon = AddQuestMark(root);

    AddCats(root.AddChild("Cats"), {});
    AddCamera(root, ground, OpeningPlace(layout));
}

}  // namespace game
