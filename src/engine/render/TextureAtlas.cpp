/*
 * Places pictures on numbered pages and tells where each one lies. Find answers at once and leaves
 * the pixels to a job on the raster pool; TakeUploads then waits for these jobs and hands over
 * their bitmaps. Small pictures share pages that are divided into shelves, and large ones get a
 * page each. BeginFrame advances the frame count, by which idle pages are dropped and idle shelves
 * reused. Whatever removes entries renews the generation first, so that places remembered in
 * pictures no longer match.
 */
#include "engine/render/TextureAtlas.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/render/RasterPool.h"

namespace engine {
namespace {

/// The first shared page holds what several screens draw; the others only take what a crowded moment spills.
constexpr int kPageWidth = 2048, kMainPageHeight = 2560, kSparePageHeight = 768;
constexpr int kLargestSharedArea = 360 * 360;
constexpr int kTallestShared = 640;
/// Of the large pictures that are out of sight: enough for the map while the board covers it.
constexpr int kIdlePixels = 1'200'000;
/// Shelf heights are multiples of this, so that pictures of like height share one.
constexpr int kShelfStep = 16;
/// Every shared page starts with a white square of this size.
constexpr int kWhiteSize = 4;

Vec2 SizeOf(const TextureAtlas::Page& page) {
    return {page.width, page.height};
}

// One counter serves all atlases, because a picture remembers a single place per colour mode and
// must not take another atlas's entry for this one's. It starts at 1, so a fresh place with
// generation 0 never matches.
uint64_t NextGeneration() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

}  // namespace

size_t TextureAtlas::KeyHash::operator()(const Key& key) const {
    return std::hash<const Picture*>()(key.picture) * 31 + static_cast<size_t>(key.level * 2 + key.grey);
}

TextureAtlas::TextureAtlas() : generation_(NextGeneration()) {}

void TextureAtlas::RenewGeneration() {
    generation_ = NextGeneration();
}

void TextureAtlas::BeginFrame() {
    ++frame_;
    // Gathered first, since DropPage erases from the very map this loop walks.
    std::vector<std::pair<int64_t, int>> idle;
    for (const auto& [number, page] : pages_) {
        const bool isMainPage = !sharedPages_.empty() && number == sharedPages_.front();
        if (IsIdle(page.lastUsed) && !isMainPage) idle.emplace_back(page.lastUsed, number);
    }
    std::ranges::sort(idle, std::greater());
    int kept = 0;
    for (const auto& [lastUsed, number] : idle) {
        const int pixels = pages_.at(number).width * pages_.at(number).height;
        // Goes from the latest used to the oldest, and a smaller old page may still fit after a
        // larger one was dropped: of 1,000,000, 300,000 and 150,000 pixels, only the second goes.
        // An idle spare page, 2048 x 768, is over the limit by itself.
        if (kept + pixels > kIdlePixels) {
            DropPage(number);
        } else {
            kept += pixels;
        }
    }
}

TextureAtlas::Region TextureAtlas::Find(const Picture& picture, int level, bool grey) {
    Picture::AtlasPlace& place = picture.atlasPlaces_.at(grey ? 1 : 0);
    if (place.generation != generation_ || place.level != level) {
        const Key key{&picture, level, grey};
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            Picture::Later later = picture.RasterizeLater(level);
            if (grey) later.make = [make = std::move(later.make)] { return make().Greyed(); };
            found = entries_.emplace(key, Insert(glm::max(later.size, glm::ivec2(1)), std::move(later.make))).first;
        }
        // Taken after Insert, which may have renewed the generation. Entries stay where they are while others come.
        place = {generation_, level, &found->second};
    }
    const Entry& entry = *static_cast<const Entry*>(place.entry);
    // BeginFrame judges by the page's mark and FindRoom by the shelf's, so both are set.
    entry.page->lastUsed = frame_;
    if (entry.shelf) entry.shelf->lastUsed = frame_;
    return entry.region;
}

TextureAtlas::Region TextureAtlas::White(int preferredPage) {
    if (sharedPages_.empty()) AddSharedPage();
    const int page = std::ranges::count(sharedPages_, preferredPage) > 0 ? preferredPage : sharedPages_.front();
    // The middle of the white square, (2, 2) in texels, keeps filtering clear of its edges. With a
    // span of 0, every uv lands there.
    return {page, kWhiteSize / 2.0f / SizeOf(pages_.at(page)), Vec2(0)};
}

std::vector<TextureAtlas::Upload> TextureAtlas::TakeUploads() {
    // The calling thread takes on waiting jobs before it blocks on those that others have begun.
    if (!uploads_.empty()) RasterPool::Shared().Help();
    std::vector<Upload> ready;
    for (Waiting& waiting : std::exchange(uploads_, {})) {
        Bitmap bitmap;
        RunLogged([&] { bitmap = waiting.pixels.get(); }, "making a picture");
        // A picture that turned out other than its file said is left clear rather than spill onto its neighbours.
        if (bitmap.width != waiting.size.x || bitmap.height != waiting.size.y)
            bitmap = Bitmap(waiting.size.x, waiting.size.y);
        ready.push_back({waiting.page, waiting.x, waiting.y, std::move(bitmap)});
    }
    return ready;
}

TextureAtlas::Entry TextureAtlas::Insert(glm::ivec2 size, std::function<Bitmap()> make) {
    // A picture of 400 x 300 texels shares a page, while 400 x 400 exceeds the area and 100 x 700
    // the height. The 2 is the extruded edge, one texel on each side.
    if (size.x * size.y > kLargestSharedArea || size.y > kTallestShared || size.x + 2 > kPageWidth) {
        const int page = AddPage(size.x, size.y);
        Await(page, 0, 0, size, std::move(make));
        return {{page, {0, 1}, {1, -1}}, &pages_.at(page)};
    }
    Shelf& shelf = ShelfFor(size.x + 2, size.y + 2);
    const int x = std::exchange(shelf.filled, shelf.filled + size.x + 2);
    // Checks the size before extruding, which would hide a wrong one.
    Await(shelf.page, x, shelf.y, size + 2, [make = std::move(make), size] {
        const Bitmap bitmap = make();
        return bitmap.width == size.x && bitmap.height == size.y ? bitmap.Extruded() : Bitmap();
    });
    // Starts at the picture's bottom edge and spans upwards, as uv does. A 30 x 20 picture at the
    // start of a shelf at row 4 gets the origin (1, 25) and the span (30, -20).
    const Vec2 origin(x + 1, shelf.y + 1 + size.y), span(size.x, -size.y);
    const Vec2 pageSize = SizeOf(pages_.at(shelf.page));
    return {{shelf.page, origin / pageSize, span / pageSize}, &pages_.at(shelf.page), &shelf};
}

void TextureAtlas::Await(int page, int x, int y, glm::ivec2 size, std::function<Bitmap()> make) {
    uploads_.push_back({page, x, y, size, RasterPool::Shared().Run(std::move(make))});
}

TextureAtlas::Shelf& TextureAtlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // A height of 35 rounds up to 48 and accepts shelves of 35 to 64 rows, so low pictures do
        // not waste tall shelves.
        const bool suits = shelf.height >= height && shelf.height <= shelfHeight * 4 / 3;
        if (suits && shelf.filled + width <= kPageWidth) return shelf;
    }
    // The search after this must succeed: the tallest shared picture needs 656 rows, and even a
    // spare page offers 764.
    if (FindRoom(shelfHeight) == shelves_.end()) AddSharedPage();
    return Replace(FindRoom(shelfHeight), shelfHeight);
}

TextureAtlas::Shelves::iterator TextureAtlas::FindRoom(int height) {
    auto best = shelves_.end();
    // Starting from the current frame rules out shelves already used in it, whose regions have
    // been handed out.
    int64_t bestLastUsed = frame_;
    for (auto first = shelves_.begin(); first != shelves_.end(); ++first) {
        int rows = 0;
        int64_t lastUsed = first->lastUsed;
        // Joins neighbouring shelves until they are high enough, which relies on a page's shelves
        // being listed in order of their rows. The group counts as used when its latest used
        // member was.
        for (auto shelf = first; rows < height && shelf != shelves_.end() && shelf->page == first->page; ++shelf) {
            rows += shelf->height;
            lastUsed = std::max(lastUsed, shelf->lastUsed);
        }
        if (rows < height || !IsIdle(lastUsed) || lastUsed >= bestLastUsed) continue;
        best = first;
        bestLastUsed = lastUsed;
    }
    return best;
}

TextureAtlas::Shelf& TextureAtlas::Replace(Shelves::iterator first, int height) {
    RenewGeneration();
    const int page = first->page, y = first->y;
    int rows = 0;
    for (; rows < height; first = shelves_.erase(first)) {
        rows += first->height;
        // Must come before the shelf is erased, as entries are matched by its address.
        if (first->filled > 0)
            std::erase_if(entries_, [&](const auto& entry) { return entry.second.shelf == Ptr(&*first); });
    }
    Shelf& shelf = *shelves_.insert(first, {page, y, height});
    // Rows left over become a shelf of their own: 64 freed for 48 leave 16, listed right after the
    // new shelf to keep the order.
    if (rows > height) shelves_.insert(first, {page, y + height, rows - height});
    return shelf;
}

int TextureAtlas::AddPage(int width, int height) {
    pages_[nextPage_] = {width, height, frame_};
    return nextPage_++;
}

void TextureAtlas::AddSharedPage() {
    const int height = sharedPages_.empty() ? kMainPageHeight : kSparePageHeight;
    const int page = sharedPages_.emplace_back(AddPage(kPageWidth, height));
    Await(page, 0, 0, glm::ivec2(kWhiteSize), [] { return Bitmap(kWhiteSize, kWhiteSize, 0xFFFFFFFF); });
    shelves_.push_back({page, kWhiteSize, height - kWhiteSize});
}

void TextureAtlas::DropPage(int page) {
    RenewGeneration();
    pages_.erase(page);
    std::erase(sharedPages_, page);
    // Compares page numbers, because the entries' page pointers already dangle here.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.region.page == page; });
    std::erase_if(shelves_, [&](const Shelf& shelf) { return shelf.page == page; });
    std::erase_if(uploads_, [&](const Waiting& upload) { return upload.page == page; });
}

}  // namespace engine
