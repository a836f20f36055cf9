/*
 * Lays out the loading screen and the screen for a failed start, which share the tiled wallpaper
 * and the cat picture. The loading canvas carries a LoadingManage, which receives the labels for
 * the loading line, user ID and version as they are made, so it must be added before them. The
 * failure screen does without that component and shows a text passed in by its caller.
 */
#include "game/boot/templates/StartupScreens.h"

#include "game/boot/LoadingManage.h"
#include "game/ui/kit/Kit.h"

namespace game {
namespace {

using namespace kit;

// Lies 100 above the toasts, so that they cannot cover the failure screen.
constexpr int kFailureOrder = Order::Toast + 100;

void AddWallpaper(Node& canvas) {
    // As a raycast target the wallpaper catches presses that would otherwise reach the layers
    // underneath.
    Picture(canvas, "Wallpaper", "loading_wallpaper", Fill()).SetType(Image::Type::Tiled).SetRaycastTarget(true);
}

void AddCatInCup(Node& canvas) {
    Node& art = Group(canvas, "Art", {0, 170, 720, 720});
    Shine(art, "Shine", {0, 20, 1040, 1040}, kWhite);
    Bob(Picture(art, "Cat", "loading_cat", {-10, 150, 440, 400}).GetNode(), 12, 2.2f);
    Picture(art, "Cup", "loading_cup", {0, -150, 720, 400});
    Twinkle(art, "Twinkle", {0, 140, 760, 560});
}

void AddPawTrail(Node& canvas) {
    constexpr std::array kColors{kBerry, kHoney, kLeaf, kSky, kPlum};
    Node& trail = Group(canvas, "Paws", {0, -440, 500, 90});
    for (int i = 0; i < std::ssize(kColors); ++i) {
        // Centres the five paws 96 apart and alternates their height: the first lies at (-192,
        // -14), the second at (-96, 14), the last at (192, -14). The offset of 2 fits five colours
        // and has to change with their number.
        const Box box{(i - 2) * 96.0f, i % 2 == 0 ? -14.0f : 14.0f, 64, 64};
        Node& paw = Picture(trail, "Paw", "kit_paw", box, kColors.at(i)).GetNode();
        PopIn(paw.SetLocalRotation(-90), 0.2f * i);
    }
}

void AddFooter(Node& canvas, LoadingManage& loading) {
    Node& footer = Card(canvas, "Footer", {0, 130, 920, 160, Anchor::Bottom});
    const LabelStyle style = kNote.Aligned(Anchor::Left);
    // Both labels start out empty and are reached later through LoadingManage.
    loading.m_pUserID = PlainLabel(footer, "UserID", "", {-110, 28, 620, 44}, style);
    loading.m_pVersion = PlainLabel(footer, "Version", "", {-110, -18, 620, 44}, style);
    TextButton(footer, "Copy", "loading_scene_copy", {-130, 4, 210, 104, Anchor::Right}, Tone::Sky)
        .onClick.AddPersistent(&loading, &LoadingManage::CopyUID);
}

}  // namespace

Node& AddLoadingScreen(Node& parent) {
    Node& canvas = Layer(parent, "Canvas_Loading", Order::Loading);
    auto& loading = canvas.Add<LoadingManage>();
    AddWallpaper(canvas);
    AddCatInCup(canvas);
    loading.m_pText_Loading =
        Label(canvas, "Line", "loading_scene_bottom_text", {0, -310, 920, 90}, kHeading.Sized(60));
    AddPawTrail(canvas);
    AddFooter(canvas, loading);
    return canvas;
}

void AddStartupFailure(Node& parent, const std::string& detail) {
    Node& canvas = Layer(parent, "StartupFailure", kFailureOrder);
    AddWallpaper(canvas);
    Picture(canvas, "Cat", "loading_cat", {0, 500, 396, 360});
    Node& panel = Panel(canvas, "Window", {0, -60, 900, 820});
    Ribbon(panel, "Title", "startup_failed_title", {0, -14, 700, 140, Anchor::Top});
    Label(panel, "Apology", "startup_failed_desc", {0, 200, 780, 200});
    // Rich text is off so that angle brackets in an error message appear as written instead of
    // being read as markup.
    PlainLabel(Well(panel, "Detail", {0, -50, 790, 260}), "Text", detail, Fill(24), kNote).SetRichText(false);
    TextButton(panel, "Quit", "startup_failed_quit", {0, 120, 400, 120, Anchor::Bottom}, Tone::Berry).onClick.Add([] {
        Engine::Current().Quit();
    });
}

}  // namespace game
