/*
 * Opens a window or an unseen surface through SDL, passes its events to the engine and draws the
 * engine's frames into it. Display steers a Device, which owns the SDL objects. A frame is made in
 * two steps: Compose measures the output and fills the draw list from the world and the canvases,
 * then Submit brings the textures up to date and sends the batches to the renderer. Submit uses
 * the box and the list that Compose left, so Compose must come first. Pointer positions go the
 * other way, from the window through the same letterbox to the logical screen.
 */
#include "engine/host/Display.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "engine/host/FrameTiming.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
namespace {

constexpr float kDesktopShare = 0.9f;
constexpr glm::ivec2 kFallbackSize{540, 960}, kSmallestSize{180, 320};
constexpr SDL_Color kLetterbox{0x3A, 0x24, 0x17, 0xFF};
// One ARGB8888 pixel is 4 bytes, so a row of 100 pixels has a pitch of 400.
constexpr int kPixelBytes = sizeof(uint32_t);

// Call it right after the SDL call that failed, before another one can replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Keeps SDL's video subsystem running for as long as it lives. The hints come before the start
// because SDL picks its driver then.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Device starts with `keepsAwake_` false, which holds only if SDL leaves the screensaver
        // alone from the start.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (offscreen) {
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
            // The override priority makes this win over an SDL_VIDEODRIVER set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
            throw std::runtime_error("there is no display to open a window on");
        } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
            // Falling back on Wayland would only add that library's complaint to ours.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    /// SDL falls back on a surface that nobody sees when it cannot reach the display.
    bool FellBack() const {
        // A hint means that a driver was asked for, perhaps this very one; only without a hint is
        // "offscreen" a fallback.
        return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    }
};

/// The largest rectangle of the screen's shape in the middle of an area, in whole pixels.
SDL_Rect Letterbox(glm::ivec2 area) {
    // The smaller ratio is the one at which both sides fit.
    const float scale = std::min(static_cast<float>(area.x) / kScreenWidth, static_cast<float>(area.y) / kScreenHeight);
    // At least one pixel each way, so that ToScreen never divides by zero, however small the area.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Screen::Size() * scale)), 1);
    return {(area.x - size.x) / 2, (area.y - size.y) / 2, size.x, size.y};
}

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
    const SDL_Rect fitted = Letterbox(Vec2(desktop.w, desktop.h) * kDesktopShare);
    return {fitted.w, fitted.h};
}

void SetIcon(SDL_Window& window, const Sprite& sprite) {
    if (!sprite) return;
    // The surface borrows these pixels without copying them, so the bitmap is declared first and
    // destroyed last.
    Bitmap icon = sprite.GetPicture()->Rasterize(0);
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 0, icon.width * kPixelBytes, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(&window, surface.get());
}

SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

class Display::Device {
public:
    explicit Device(const Options& options);

    void Handle(const SDL_Event& event) const;
    void ApplySettings();
    bool IsMinimized() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED; }
    void Compose();
    void Submit();
    /// The part of the output that holds the screen.
    const SDL_Rect& Box() const { return box_; }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    const DrawList& List() const { return list_; }

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    Vec2 ToScreen(int x, int y) const;
    void HandleKey(const SDL_KeyboardEvent& event) const;
    void SyncTextures();
    Texture CreateTexture(const TextureAtlas::Page& page) const;

    // The order of these members matters: they are destroyed from the last to the first, so the
    // textures go before the renderer, the renderer before the window, and the video subsystem
    // after them all.
    VideoSystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<int, Texture> textures_;
    DrawList list_;
    SDL_Rect box_{};
    // What SDL was last told, so that ApplySettings calls it only on a change. The renderer is
    // created without vertical sync, which matches the initial false.
    bool verticalSync_ = false, keepsAwake_ = false;
};

Display::Device::Device(const Options& options) : video_(options.offscreen) {
    if (video_.FellBack()) throw std::runtime_error("the display cannot be reached");
    const glm::ivec2 size = options.size ? *options.size : SizeForDesktop();
    // Stays hidden until its smallest size and its icon are set. If a later step throws, the
    // members already built release what they hold.
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) Fail("the window cannot be opened");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    // A renderer that refuses the premultiplied blend is turned down here; CreateTexture does not
    // check for it again.
    if (!renderer_ || SDL_SetRenderDrawBlendMode(Renderer(), Premultiplied()) != 0) Fail("OpenGL is not available");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SetIcon(*window_, Sprite::Named(options.icon));
    SDL_ShowWindow(window_.get());
}

// Events count in window units, which on a dense display are larger than output pixels, so this
// fits a box to the window's size instead of using `box_`. Points on the bars give positions
// outside the screen.
Vec2 Display::Device::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const SDL_Rect box = Letterbox(size);
    // The half aims at the middle of the pixel. In a box 200 high, the top row gives 0.5 / 200 =
    // 0.0025, which the flip below turns into 0.9975 of the height, as y grows upwards on the
    // logical screen.
    const Vec2 fraction = (Vec2(x - box.x, y - box.y) + 0.5f) / Vec2(box.w, box.h);
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

void Display::Device::Handle(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Current().SetFocus(false);
            return;
        case SDL_MOUSEMOTION: return Input::FeedPointerMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::FeedPointerDown(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL: return Input::FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    }
}

void Display::Device::HandleKey(const SDL_KeyboardEvent& event) const {
    // Only erasing repeats: a held Escape would otherwise close one popup after another.
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE) return;
    // The keypad's Enter passes as Return, so listeners need only one name. The name SDL returns
    // may last only until the next such call, so it is used at once.
    const std::string_view key = event.keysym.sym == SDLK_KP_ENTER ? Key::Return : SDL_GetKeyName(event.keysym.sym);
    event.state == SDL_PRESSED ? Input::FeedKey(key) : Input::FeedKeyUp(key);
}

void Display::Device::ApplySettings() {
    const Engine::Settings& settings = Engine::Current().settings;
    // The exchange stores the new value and compares the old one with it in a single step.
    if (std::exchange(verticalSync_, settings.verticalSync) != settings.verticalSync) {
        SDL_RenderSetVSync(Renderer(), verticalSync_);
    }
    // A game left open behind other windows must not keep the desktop from locking.
    const bool awake = settings.keepScreenAwake && Engine::Current().HasFocus();
    if (std::exchange(keepsAwake_, awake) != awake) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Display::Device::Compose() {
    glm::ivec2 output;
    // Measured anew for each frame, in real pixels, so a resized window needs no event of its own.
    SDL_GetRendererOutputSize(Renderer(), &output.x, &output.y);
    box_ = Letterbox(output);
    // Rounding the box to whole pixels can leave the two ratios slightly apart; the larger one
    // counts.
    list_.Begin(std::max(static_cast<float>(box_.w) / kScreenWidth, static_cast<float>(box_.h) / kScreenHeight));
    DrawWorld(list_);
    DrawCanvases(list_);
}

void Display::Device::Submit() {
    // Must come before the batches, as `textures_.at` throws for a page without a texture.
    SyncTextures();
    SDL_SetRenderDrawColor(Renderer(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    // Clearing ignores the viewport, so it paints the bars too; the viewport set next then
    // confines the batches to the box.
    SDL_RenderClear(Renderer());
    SDL_RenderSetViewport(Renderer(), &box_);
    constexpr int kStride = sizeof(DisplayVertex);
    for (const Batch& batch : list_.Batches()) {
        if (batch.vertices.empty()) continue;
        const DisplayVertex& first = batch.vertices.front();
        // SDL reads positions, colours and texture coordinates straight from the interleaved
        // vertices, stepping by the stride. Without an index list, every three vertices in a row
        // form a triangle.
        SDL_RenderGeometryRaw(Renderer(), textures_.at(batch.page).get(), &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                              static_cast<int>(batch.vertices.size()), nullptr, 0, 0);
    }
    SDL_RenderSetViewport(Renderer(), nullptr);
}

void Display::Device::SyncTextures() {
    const auto& pages = list_.Atlas().Pages();
    // Drops the textures of pages that the atlas no longer has, before new ones take up memory.
    std::erase_if(textures_, [&](const auto& entry) { return !pages.contains(entry.first); });
    for (TextureAtlas::Upload& waiting : list_.Atlas().TakeUploads()) {
        // Frees each as it goes, so that a new screen is never in memory twice.
        const TextureAtlas::Upload upload = std::move(waiting);
        Texture& texture = textures_[upload.page];
        // A page gets its texture with its first upload; later uploads only overwrite their own
        // area of it.
        if (!texture) texture = CreateTexture(pages.at(upload.page));
        const SDL_Rect area{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
        SDL_UpdateTexture(texture.get(), &area, upload.bitmap.pixels.data(), area.w * kPixelBytes);
    }
}

Display::Device::Texture Display::Device::CreateTexture(const TextureAtlas::Page& page) const {
    Texture texture(
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page.width, page.height));
    if (!texture) Fail("a texture cannot be made");
    SDL_SetTextureBlendMode(texture.get(), Premultiplied());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Display::Display(const Options& options) {
    device_ = std::make_unique<Device>(options);
    // Set last, so that a Device that throws leaves the previous display current.
    current_ = this;
}

// Defined here because destroying the unique_ptr needs the complete Device, which the header only
// declares.
Display::~Display() = default;

// An unseen display would keep the box, and the program, waiting for a click for ever.
void Display::ShowError(const std::string& title, const std::string& text) {
    // A string_view must not be built from the null that an unset variable gives.
    const std::string_view driver = SDL_getenv("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy") return;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) < 0)
        Log::Error(fmt::format("Cannot show the error in a window ({})", SDL_GetError()));
}

void Display::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) device_->Handle(event);
}

void Display::Present() {
    // Comes before the check for a minimised window, so that one that has lost the focus still
    // lets the desktop lock.
    device_->ApplySettings();
    if (device_->IsMinimized()) return;
    FrameTiming& timing = Engine::System<FrameTiming>();
    timing.drawing = MillisecondsOf([this] { Compose(); });
    timing.presenting = MillisecondsOf([this] { Show(); });
}

const DrawList& Display::Compose() {
    device_->Compose();
    return device_->List();
}

// Draws whatever the last Compose left in the list.
void Display::Show() {
    device_->Submit();
    SDL_RenderPresent(device_->Renderer());
}

Bitmap Display::Capture() {
    // Reads the frame back without presenting it, since the back buffer's content can't be relied
    // on after a present.
    device_->Compose();
    device_->Submit();
    const SDL_Rect& box = device_->Box();
    Bitmap picture(box.w, box.h);
    if (SDL_RenderReadPixels(device_->Renderer(), &box, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             box.w * kPixelBytes) != 0) {
        Fail("the picture cannot be read back");
    }
    return picture;
}

int Display::DrawCalls() const {
    return static_cast<int>(device_->List().Batches().size());
}

}  // namespace engine
