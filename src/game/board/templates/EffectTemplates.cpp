/*
 * Builds the particle effects played over the board: breaking, popping, producing, storing and
 * merging. The one-shot builders put a flash on the root, add named bursts beside it and finish
 * with a StopActionHandler that carries their effect type. RegisterBoardEffects hands the builders
 * to the kit under string keys, while AddMergeEffect builds straight into a parent and keeps its
 * node for reuse.
 */
#include "game/board/effects/StopActionHandler.h"
#include "game/board/templates/BoardTemplates.h"
#include "game/ui/kit/Kit.h"

namespace game {
namespace {

using kit::Bits;
using EffectType = StopActionHandler::EffectType;

constexpr Color kGlint = Color::Hex(0xFFF3B0);
constexpr Color kSoap = Color::Hex(0xBFE8FF);

/// The root of an effect: one ring or glow that swells and fades, above the cells.
ParticleSystem& AddFlash(Node& root, const char* sprite, Color color, float size) {
    RaiseAboveCells(root);
    ParticleSettings flash;
    flash.sprites = {Sprite::Named(sprite)};
    flash.colors = {color};
    flash.burst = 1;
    flash.lifetime = {0.35f};
    flash.speed = {0};
    flash.size = {size};
    flash.sizeOverLife = {{0, 0.35f}, {1, 1, Ease::OutCubic}};
    // Opaque for the first fifth of its life, 0.07 of the 0.35 seconds, then fading to nothing as
    // the size settles.
    flash.alphaOverLife = {{0.2f, 1}, {1, 0}};
    return root.Add<ParticleSystem>(std::move(flash));
}

void BuildBroken(Node& root) {
    AddFlash(root, "kit_glow", kit::kWhite, 240);
    kit::Burst(root, "Puffs", Bits::Puffs, 80);
    kit::Burst(root, "Sparks", Bits::Sparks, 110);
    root.Add<StopActionHandler>(EffectType::Broken);
}

void BuildBrokenBox(Node& root) {
    AddFlash(root, "kit_glow", kit::kCream, 220);
    kit::Burst(root, "Puffs", Bits::Puffs, 70);
    ParticleSettings scraps;
    scraps.sprites = {Sprite::Named("board_scrap")};
    scraps.burst = 8;
    scraps.lifetime = {0.55f, 0.8f};
    scraps.speed = {260, 520};
    scraps.direction = {20, 160};
    scraps.area = {90, 90};
    scraps.size = {34, 56};
    scraps.rotation = {0, 360};
    scraps.spin = {-400, 400};
    // Scraps are thrown upwards and fall back within their life: one shot straight up at 520
    // climbs about 80 units in 0.3 seconds, then drops past its start before 0.8.
    scraps.gravity = {0, -1700};
    root.AddChild("Scraps").Add<ParticleSystem>(std::move(scraps));
    root.Add<StopActionHandler>(EffectType::BrokenBox);
}

void BuildBubblePop(Node& root) {
    AddFlash(root, "board_ripple", kSoap, 230);
    // The burst is adjusted through the settings of the system it returns, so only the values
    // named here differ from the stock Dots.
    ParticleSettings& drops = kit::Burst(root, "Drops", Bits::Dots, 90).settings;
    drops.colors = {kit::kWhite, kSoap, kit::kSky};
    drops.radius = {50, 60};
    drops.gravity = {0, -500};
    root.Add<StopActionHandler>(EffectType::Bubble);
}

void BuildItemProduce(Node& root) {
    AddFlash(root, "board_ripple", kit::kWhite, 170);
    kit::Burst(root, "Dots", Bits::Dots, 80);
    root.Add<StopActionHandler>(EffectType::MakeItem);
}

void BuildOutStorage(Node& root) {
    AddFlash(root, "board_ripple", kGlint, 220);
    kit::Burst(root, "Sparks", Bits::Sparks, 100);
    root.Add<StopActionHandler>(EffectType::Storage);
}

// Unlike the other registered effects, this one has no flash and no StopActionHandler, so nothing
// here ends it.
void BuildSpecialObjectEffect(Node& root) {
    kit::Shine(root, "Shine", kit::Sized(170, 170), kSoap);
    kit::Twinkle(root, "Twinkle", kit::Sized(130, 130));
}

}  // namespace

ParticleSystem& AddMergeEffect(Node& parent) {
    Node& root = parent.AddChild("MergeEffect").SetActive(false);
    ParticleSystem& flash = AddFlash(root, "board_ripple", kGlint, 280);
    kit::Burst(root, "Stars", Bits::Stars, 150).settings.radius = {30, 50};
    kit::Burst(root, "Sparks", Bits::Sparks, 120).settings.radius = {30, 50};
    // Hiding the root hides the stars and sparks too, and leaves the effect ready to be activated
    // again. The callback refers to the node itself, so the node has to outlive the flash.
    flash.stopped.Add([&root] { root.SetActive(false); });
    return flash;
}

void RegisterBoardEffects() {
    kit::Register("FX_Broken", BuildBroken);
    kit::Register("FX_BrokenBox", BuildBrokenBox);
    kit::Register("FX_BubblePop", BuildBubblePop);
    kit::Register("FX_ItemProduce", BuildItemProduce);
    kit::Register("FX_OutStorage", BuildOutStorage);
    kit::Register("SpecialObjectEffect", BuildSpecialObjectEffect);
}

}  // namespace game
